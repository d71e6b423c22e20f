#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace Autoplay {

/*
 * The currency ledger across processes. The game's ledger opens at what a
 * loaded save holds, so it balances within one process only; the journal, a
 * text file in the data folder, carries its opening across restarts:
 *
 *     save 12 level 5 coins 1050 gems 3 hoverboards 2 rolls 1 cards 0
 *
 * a line per save the game wrote (in Vellicor::Currency order), appended and
 * flushed to the system at once, so a kill keeps every line of a save that
 * reached the disk. At a restart the record the game loads must hold the
 * last line's amounts, and a journal with lines but no save loaded fails as
 * well: either is an error line. What a killed process held in memory and had
 * not saved is the save's loss window; a kill on purpose writes it first:
 *
 *     kill level 7 frame 123 in GameRunning: unsaved coins +0 gems +0 ... run coins 41
 */
class LedgerJournal {
  public:
    using Amounts = std::array<int, 5>;

    LedgerJournal() = default;
    LedgerJournal(const LedgerJournal&) = delete;
    LedgerJournal& operator=(const LedgerJournal&) = delete;
    ~LedgerJournal();

    // Reads the last save line of the journal at `path` (none: a first run)
    // and opens it for appending; false, with an error line, when it cannot.
    bool Begin(const std::string& path);
    // Once a frame: a line for each new save, the check of a load.
    void Watch(int level);
    // The loss window at a kill on purpose, the line flushed before it.
    void Killed(int level, std::int64_t frame, const char* state);

    int problems() const { return problems_; }
    bool active() const { return file_ != nullptr; }

  private:
    void Problem(const std::string& what);

    std::FILE* file_ = nullptr;
    std::optional<Amounts> expected_;  // the last save line before this process
    std::int64_t lines_ = 0;           // save lines in the journal
    std::int64_t savesSeen_ = 0;       // this process's saves journalled
    std::int64_t opensSeen_ = 0;
    bool loadChecked_ = false;
    int problems_ = 0;
};

}  // namespace Autoplay
