#include "autoplay/LedgerJournal.h"

#include <fstream>
#include <sstream>

#include "devtools/RunReadout.h"
#include "platform/core/Log.h"

namespace Autoplay {

namespace {

constexpr const char* kNames[5] = {"coins", "gems", "hoverboards", "rolls", "cards"};

std::string Describe(const LedgerJournal::Amounts& amounts) {
    std::ostringstream out;
    for (std::size_t i = 0; i < amounts.size(); ++i)
        out << (i > 0 ? " " : "") << kNames[i] << " " << amounts[i];
    return out.str();
}

// "save N level L coins C gems G hoverboards H rolls R cards K"
std::optional<LedgerJournal::Amounts> ParseSave(const std::string& line) {
    std::istringstream in(line);
    std::string word;
    long long number = 0;
    int level = 0;
    if (!(in >> word) || word != "save" || !(in >> number >> word >> level) || word != "level")
        return std::nullopt;
    LedgerJournal::Amounts amounts{};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (!(in >> word >> amounts[i]) || word != kNames[i])
            return std::nullopt;
    }
    return amounts;
}

}  // namespace

LedgerJournal::~LedgerJournal() {
    if (file_ != nullptr)
        std::fclose(file_);
}

bool LedgerJournal::Begin(const std::string& path) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("save ", 0) != 0)
            continue;
        // A line cut short by a kill mid-write is no save the game made.
        if (const auto amounts = ParseSave(line)) {
            expected_ = amounts;
            ++lines_;
        }
    }
    file_ = std::fopen(path.c_str(), "a");
    if (file_ == nullptr) {
        Platform::Log::Error("Ledger journal: cannot append to ", path);
        return false;
    }
    return true;
}

void LedgerJournal::Problem(const std::string& what) {
    ++problems_;
    Platform::Log::Error("Ledger journal: ", what);
}

void LedgerJournal::Watch(int level) {
    if (file_ == nullptr)
        return;
    const DevTools::LedgerReading ledger = DevTools::RunReadout::Ledger();
    if (!loadChecked_ && expected_ && ledger.opened > opensSeen_) {
        loadChecked_ = true;
        if (ledger.lastOpened != *expected_)
            Problem("the save loaded holds " + Describe(ledger.lastOpened) +
                    ", its last journalled save " + Describe(*expected_));
    }
    opensSeen_ = ledger.opened;
    if (ledger.saves == savesSeen_)
        return;
    if (!loadChecked_ && expected_) {
        loadChecked_ = true;
        Problem("the game saved before loading the journalled save (" + Describe(*expected_) +
                "): the save was lost");
    }
    savesSeen_ = ledger.saves;
    ++lines_;
    std::fprintf(file_, "save %lld level %d %s\n", static_cast<long long>(lines_), level,
                 Describe(ledger.lastSaved).c_str());
    std::fflush(file_);
}

void LedgerJournal::Killed(int level, std::int64_t frame, const char* state) {
    if (file_ == nullptr)
        return;
    const DevTools::LedgerReading ledger = DevTools::RunReadout::Ledger();
    // Against the last save of this process, else the record it loaded, else a new one's
    // zero. Between two launches (the bot leaves the game for a new day and starts it again)
    // no record is in play, so the kill loses nothing: what the last launch left unsaved
    // went as it left, and the next launch's load is checked against the journal.
    const Amounts kept = !ledger.holding     ? ledger.inMemory
                         : ledger.saves > 0  ? ledger.lastSaved
                         : ledger.opened > 0 ? ledger.lastOpened
                                             : Amounts{};
    std::fprintf(file_, "kill level %d frame %lld in %s: unsaved", level,
                 static_cast<long long>(frame), state);
    for (std::size_t i = 0; i < ledger.inMemory.size(); ++i)
        std::fprintf(file_, " %s %+d", kNames[i], ledger.inMemory[i] - kept[i]);
    std::fprintf(file_, " run coins %d\n", ledger.runCoins);
    std::fflush(file_);
}

}  // namespace Autoplay
