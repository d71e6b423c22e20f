#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/math/Vector3.h"

namespace Platform {
class GameObject;
class TemplateRegistry;
}  // namespace Platform

namespace Vellicor {

class Chunk;

/*
 * The game's first track generator, which nothing in the game refers to; a
 * test can start it. A level is a starting chunk, as many middle chunks as
 * the saved level number, drawn from one list of templates with no template
 * twice in a row, and an ending chunk. Chunks are whole copies of laid-out
 * templates, each Enter on the previous Exit, at most three at a time; the
 * oldest goes when the runner enters the third. A level numbered 0 or less
 * has no middle chunks: its ending follows the starting chunk.
 */
class ChunkSpawnManager : public Platform::Component {
  public:
    static inline ChunkSpawnManager* instance = nullptr;

    // Scene values: the templates (dormant, laid-out chunk objects) and what
    // resolves their segments' names.
    std::vector<Chunk*> chunks;
    Chunk* startingChunk = nullptr;
    Chunk* endingChunk = nullptr;
    const Platform::TemplateRegistry* templates = nullptr;

    Platform::GameObject* player = nullptr;  // the object named "Player"
    std::vector<int> indexToBeSpawned;       // drawn template indexes, in track order
    std::vector<Chunk*> spawnedChunks;       // copies, oldest first
    std::vector<float> cumulativeDistance;   // end distance of each copy
    int chunkMaxLimit = 3;
    int currentLevel = -1;
    int currentChunkIndex = -1;
    int previousChunkIndex = -1;
    Chunk* currentChunk = nullptr;
    Chunk* previousChunk = nullptr;
    int currentIndexBasedOnPlayer = 0;
    bool isSpawning = false;
    int totalChunkCount = 0;  // middle chunks created
    Platform::Vector3 totalDistance;

    void Start() override;
    void OnDestroy() override;

    void ChunkSelection();
    void CalculateTotalDistance();
    void SetBeginningChunk();
    Platform::Routine ChunkSpawner();
    void ResetSpawn();

  private:
    // A copy of `original` with its Enter on the previous chunk's Exit.
    Chunk* CopyAfterPrevious(const Chunk& original);
    void FollowRunner();
};

}  // namespace Vellicor
