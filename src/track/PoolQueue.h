#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Vellicor {

// The idle instances of one pool pair, first in first out: taken at the
// front, returned at the back. A ring over one array, so that taking and
// returning allocate nothing once the ring has held the pair's largest
// number of idle instances.
template <class T>
class PoolQueue {
  public:
    bool empty() const { return count_ == 0; }
    std::size_t size() const { return count_; }
    // The i-th from the front (0 = idle longest).
    T* operator[](std::size_t i) const { return ring_[(head_ + i) % ring_.size()]; }

    void Reserve(std::size_t capacity) {
        if (capacity > ring_.size())
            Regrow(capacity);
    }
    T* PopFront() {
        T* front = ring_[head_];
        ring_[head_] = nullptr;
        head_ = (head_ + 1) % ring_.size();
        --count_;
        return front;
    }
    void PushBack(T* item) {
        if (count_ == ring_.size())
            Regrow(std::max<std::size_t>(8, ring_.size() * 2));
        ring_[(head_ + count_) % ring_.size()] = item;
        ++count_;
    }
    bool Contains(const T* item) const {
        for (std::size_t i = 0; i < count_; ++i) {
            if ((*this)[i] == item)
                return true;
        }
        return false;
    }

  private:
    void Regrow(std::size_t capacity) {
        std::vector<T*> grown(capacity, nullptr);
        for (std::size_t i = 0; i < count_; ++i)
            grown[i] = (*this)[i];
        ring_ = std::move(grown);
        head_ = 0;
    }

    std::vector<T*> ring_;
    std::size_t head_ = 0;
    std::size_t count_ = 0;
};

}  // namespace Vellicor
