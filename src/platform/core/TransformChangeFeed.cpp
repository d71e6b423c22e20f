#include "platform/core/TransformChangeFeed.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace Platform {

TransformChangeFeed::Reader::Reader(TransformChangeFeed& feed)
    : feed_(&feed), readFrom_(feed.next_), cursor_(feed.next_) {
    feed.readers_.push_back(this);
    feed.UpdateMaxCursor();
}

TransformChangeFeed::Reader::~Reader() {
    if (feed_ == nullptr)
        return;
    std::erase(feed_->readers_, this);
    feed_->UpdateMaxCursor();
    feed_->Trim();
}

TransformChangeFeed::~TransformChangeFeed() {
    for (Reader* r : readers_)
        r->feed_ = nullptr;
}

bool TransformChangeFeed::IsInRead(const Reader& reader, const Transform& t) const {
    // The latest entry of a transform visited in the read lies in the read's
    // stretch, unless it changed again since (then it waits for the next read).
    for (std::uint64_t seq = t.changeSeq_; seq >= reader.readFrom_ && seq >= base_;
         seq = entries_[seq - base_].previous) {
        if (seq < reader.cursor_)
            return true;
    }
    return false;
}

bool TransformChangeFeed::CoveredByAncestor(const Reader& reader, const Transform& t) const {
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent()) {
        if (IsInRead(reader, *p))
            return true;
    }
    return false;
}

void TransformChangeFeed::Log(Transform& t, const Matrix4x4& before) {
    entries_.push_back({&t, t.changeSeq_, before});
    t.changeSeq_ = next_++;
}

void TransformChangeFeed::Forget(Transform& t) {
    for (std::uint64_t seq = t.changeSeq_; seq >= base_ && seq != 0;
         seq = entries_[seq - base_].previous) {
        entries_[seq - base_].transform = nullptr;
    }
    t.changeSeq_ = 0;
}

void TransformChangeFeed::Clear() {
    entries_.clear();
    base_ = next_;
}

void TransformChangeFeed::UpdateMaxCursor() {
    maxCursor_ = 0;
    for (const Reader* r : readers_)
        maxCursor_ = std::max(maxCursor_, r->cursor_);
}

// Drops what every reader has passed, at once when they all have (the usual
// case), else once that is at least half the log, so trimming stays cheap.
void TransformChangeFeed::Trim() {
    if (reading_ > 0)
        return;
    std::uint64_t oldest = next_;
    for (const Reader* r : readers_)
        oldest = std::min(oldest, r->cursor_);
    const std::uint64_t passed = oldest - base_;
    if (passed == entries_.size()) {
        Clear();
    } else if (passed > 0 && passed * 2 >= entries_.size()) {
        entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(passed));
        base_ = oldest;
    }
}

}  // namespace Platform
