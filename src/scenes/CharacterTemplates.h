#pragma once

#include <string_view>

namespace Platform {
class GameObject;
class TemplateRegistry;
}  // namespace Platform

namespace Vellicor::Scenes {

/*
 * The characters' models as object templates, under the names the character
 * catalogue ("Character Identifier") gives them:
 * - "Characters/Runner 001" ... a runner's model: its animator on the
 *   runner's graph, the receiver of its clip events, its jointed body, the
 *   pieces the power-ups show on its joints, and a CharacterInfo naming
 *   them, which the showcase hands the runner when the character is chosen;
 * - "Characters/Boss Male", "Characters/Boss Female": a boss's model, its
 *   animator on the boss's graph and its body.
 * A new character is one line in kRunners (CharacterTemplates.cpp), its body
 * in tools/content/characters.py, and its entry in the catalogue.
 */
class CharacterTemplates {
  public:
    // The first catalogue character's and its boss's: what the runner and
    // the boss wear until the showcase dresses them.
    static constexpr std::string_view kFirstRunner = "Characters/Runner 001";
    static constexpr std::string_view kFirstBoss = "Characters/Boss Male";

    // Registered once, the first time a scene asks; kept for the program's life.
    static const Platform::TemplateRegistry& All();
    // Whether the name is a playable character's model, or a boss's.
    static bool IsRunner(std::string_view name);
    static bool IsBoss(std::string_view name);
    // A runner model's throw point, on its right hand (the runner throws from
    // the model it wears); null for another object.
    static constexpr const char* kThrowPoint = "Throw Point";
    static Platform::GameObject* ThrowPointOf(const Platform::GameObject& model);
    // Builds the model of that name into `model` (a template's own build);
    // false, logged, for a name that is not a character's.
    static bool Build(std::string_view name, Platform::GameObject& model);
};

}  // namespace Vellicor::Scenes
