#pragma once

namespace Vellicor {

// Follow rewards already claimed.
struct Social {
    bool facebookLiked = false;
    bool twitterFollowed = false;
    bool instagramFollowed = false;
    bool youtubeSubscribed = false;

    // The saved layout: every field, in declared order.
    static void Fields(auto& self, auto& visit) {
        visit("facebookLiked", self.facebookLiked);
        visit("twitterFollowed", self.twitterFollowed);
        visit("instagramFollowed", self.instagramFollowed);
        visit("youtubeSubscribed", self.youtubeSubscribed);
    }
};

}  // namespace Vellicor
