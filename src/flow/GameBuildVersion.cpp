/*
 * Looks up the text on its own object once and fills it; without one it logs an error naming the
 * object and changes nothing.
 */
#include "flow/GameBuildVersion.h"

#include "platform/app/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"

void GameBuildVersion::Start() {
    auto* label = gameObject()->GetComponent<Platform::Text>();
    if (label == nullptr) {
        Platform::Log::Error("Version label \"", gameObject()->name(), "\" has no text");
        return;
    }
    label->text = "Version " + Platform::Application::version();
}
