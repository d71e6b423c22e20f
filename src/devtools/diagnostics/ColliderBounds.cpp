/*
 * Start copies the collider's world box into the fields, then OutputData logs those copies and
 * reads the box afresh for its last four lines. OutputData uses m_Collider without a check, so it
 * needs a Start that found one.
 */
#include "devtools/diagnostics/ColliderBounds.h"

#include "platform/core/Format.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

void ColliderBounds::Start() {
    m_Collider = gameObject()->GetComponent<Platform::Collider>();
    if (m_Collider == nullptr) {
        Platform::Log::Error("ColliderBounds on \"", gameObject()->name(), "\": no collider");
        return;
    }
    // One reading fills all four fields, so centre, size and corners agree with each other.
    const Platform::Bounds bounds = m_Collider->bounds();
    m_Center = bounds.center;
    m_Size = bounds.size();
    m_Min = bounds.min();
    m_Max = bounds.max();
    OutputData();
}

void ColliderBounds::OutputData() {
    Platform::Log::Info("Collider Center : ", m_Center);
    Platform::Log::Info("Collider Size : ", m_Size);
    Platform::Log::Info("Collider bound Minimum : ", m_Min);
    Platform::Log::Info("Collider bound Maximum : ", m_Max);
    // A second reading: in a call made after Start, these numbers can differ from the stored
    // corners if the collider has moved.
    const Platform::Bounds now = m_Collider->bounds();
    Platform::Log::Info(Platform::ToText(now.min().x));
    Platform::Log::Info(Platform::ToText(now.min().y));
    Platform::Log::Info(Platform::ToText(now.max().x));
    Platform::Log::Info(Platform::ToText(now.max().y));
}
