#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Matrix4x4.h"

namespace Platform {

class Transform;

/*
 * What moved, for the modules that keep something of the world's poses (the
 * physics scene, the renderer, the interface layout): a log of the transforms
 * whose local pose or parent changed, that any number of readers read at their
 * own pace, each from where it last stopped.
 *
 * - A read visits every transform that changed since that reader's last read
 *   once, in the order of their first change, with its local-to-world matrix
 *   from just before that first change.
 * - Every descendant of a changed transform moved too, but is visited only if
 *   it changed itself; `CoveredByAncestor` tells a reader that walks subtrees
 *   which visits an ancestor's walk already covers.
 * - Nothing is logged while there is no reader. A transform is logged once per
 *   stretch that no reader has read yet, so a busy frame logs each mover once.
 *   Entries every reader has passed are dropped: a reader must keep reading
 *   (each frame or fixed step) for the log to stay small.
 * - A visit must not move transforms; moves it made would wait for the next
 *   read. It may start another reader's read (a ray cast from a visit reads
 *   for the physics scene): the log is trimmed only once no read is under way.
 */
class TransformChangeFeed {
  public:
    class Reader {
      public:
        // Reads from now on.
        explicit Reader(TransformChangeFeed& feed);
        ~Reader();
        Reader(const Reader&) = delete;
        Reader& operator=(const Reader&) = delete;

      private:
        friend class TransformChangeFeed;
        TransformChangeFeed* feed_;
        std::uint64_t readFrom_;  // where the latest read began
        std::uint64_t cursor_;    // the first entry not yet read
    };

    TransformChangeFeed() = default;
    TransformChangeFeed(const TransformChangeFeed&) = delete;
    TransformChangeFeed& operator=(const TransformChangeFeed&) = delete;
    ~TransformChangeFeed();

    // Calls visit(Transform&, const Matrix4x4& worldBefore) as described above.
    template <class Visit>
    void Read(Reader& reader, Visit&& visit);
    // Whether the read under way visits `t` (asked from inside a visit).
    bool IsInRead(const Reader& reader, const Transform& t) const;
    // Whether the read under way visits an ancestor of `t`.
    bool CoveredByAncestor(const Reader& reader, const Transform& t) const;

    std::size_t entryCount() const { return entries_.size(); }

  private:
    friend class Transform;
    friend class World;

    struct Entry {
        Transform* transform;    // null once freed
        std::uint64_t previous;  // the transform's entry before this one, or 0
        Matrix4x4 before;
    };

    // True when a change of a transform last logged at `logged` must be logged.
    bool Wants(std::uint64_t logged) const { return logged < maxCursor_; }
    void Log(Transform& t, const Matrix4x4& before);
    // Drops the transform's entries before it is freed.
    void Forget(Transform& t);
    void Clear();
    void Trim();
    void UpdateMaxCursor();

    std::vector<Entry> entries_;  // sequence numbers base_, base_ + 1, ...
    std::uint64_t base_ = 1;
    std::uint64_t next_ = 1;
    std::uint64_t maxCursor_ = 0;  // 0 while there is no reader
    std::vector<Reader*> readers_;
    int reading_ = 0;  // reads under way
};

template <class Visit>
void TransformChangeFeed::Read(Reader& reader, Visit&& visit) {
    reader.readFrom_ = reader.cursor_;
    reader.cursor_ = next_;
    maxCursor_ = next_;
    ++reading_;
    for (std::uint64_t seq = reader.readFrom_; seq < reader.cursor_; ++seq) {
        const Entry& e = entries_[seq - base_];
        if (e.transform == nullptr || e.previous >= reader.readFrom_)
            continue;  // freed, or visited at its earlier entry
        Transform& t = *e.transform;
        const Matrix4x4 before = e.before;  // the log may grow during the visit
        visit(t, before);
    }
    --reading_;
    Trim();
}

}  // namespace Platform
