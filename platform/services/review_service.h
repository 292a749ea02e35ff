#pragma once

#include <memory>
#include <string>

#include "platform/base/enums.h"
#include "platform/engine/scene/engine_service.h"

namespace romp {

enum class ReviewError { NoError, StoreNotFound };
ROMP_ENUM(ReviewError, NoError, StoreNotFound)

/// A step of the review flow. Wait for IsDone before reading the rest.
struct ReviewOperation {
    bool IsDone = false;
    ReviewError Error = ReviewError::NoError;
    std::string ReviewInfo;     ///< From a request: what to launch the flow with.
    bool IsSuccessful = false;  ///< From a launch.
};

/// The store's prompt to rate the app. The store decides whether the player sees it.
class ReviewService : public EngineService {
public:
    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

/// For a machine that has no store: every step fails at once, saying so.
class NoStoreReview final : public ReviewService {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override { return failure; }
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(const std::string&) override { return failure; }

private:
    std::shared_ptr<const ReviewOperation> failure =
        std::make_shared<ReviewOperation>(ReviewOperation{.IsDone = true, .Error = ReviewError::StoreNotFound});
};

}  // namespace romp
