#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "progress/DailyWords.h"
#include "track/ReservesOnPooling.h"

namespace Platform {
class GameObject;
class SpriteRenderer;
}  // namespace Platform

namespace Vellicor {

/*
 * A letter pick-up of the word hunt, on the child of its carrier on the track.
 * Each time it shows it takes the next letter of today's word that is still to
 * be found, so every pick-up in sight shows the same letter until one is
 * touched; a complete word hides the carrier. Touching it counts the letter
 * (in memory: the run's end saves it), bumps the phone, spells the word in the
 * run's word popup and hides the carrier. The pool's making of the carrier
 * reads the letters' pictures and gives the two pictures' names the room the
 * longest takes, so that showing a letter in a run allocates nothing.
 */
class Alphabet : public Platform::Component, public ReservesOnPooling {
  public:
    Platform::GameObject* parentObject = nullptr;
    Platform::SpriteRenderer* alphabetSpriteRenderer = nullptr;
    Platform::SpriteRenderer* alphabetSpriteRendererBackground = nullptr;
    std::shared_ptr<const AlphabetSprites> alphabetSpriteCollections;
    std::string alphabetKey = "A";

    void ReserveOnPooling() override;
    void Awake() override;
    void OnEnable() override;
    void OnTriggerEnter(Platform::Collider& other) override;

    // An upper-case first character is the key as it stands, a lower-case one
    // its capital; anything else is refused and the key stays.
    void AssignAlphabet(const std::string& text);
    void SetAlphabet(const std::string& text) { alphabetKey = text; }

  private:
    void ReadPictures();

    bool picturesRead_ = false;
};

}  // namespace Vellicor
