#pragma once

namespace Vellicor {

/*
 * A component of a pooled piece whose first switch-on builds lists (of its
 * children, their coins, their animators). The pool calls ReserveOnPooling
 * when it makes the piece, switched off: the component takes the room those
 * lists will need, and leaves them empty. No hook of the game runs any
 * earlier than it would (the piece still wakes when first handed out), and
 * that first switch-on in a run allocates nothing.
 */
class ReservesOnPooling {
  public:
    virtual void ReserveOnPooling() = 0;

  protected:
    ~ReservesOnPooling() = default;
};

}  // namespace Vellicor
