/*
 * Turns an object by its own running yaw, never reading the angles back after Start.
 */
#include "track/Rotate.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

void Rotate::Start() {
    angle = transform()->eulerAngles();
}

void Rotate::Update() {
    angle.y += Platform::Time::deltaTime() * kDegreesPerSecond;
    transform()->SetEulerAngles(angle);
}
