// Where the gathering puts the obstacles it makes: a tree inserts each one at once; a batch keeps them, in the order
// they came, for a tree built over all of them in one pass.
#pragma once

#include "router/Rectangle.h"

#include <cstdint>
#include <vector>

namespace wirewright {

class TObstacleSink {
public:
    // Takes a new unmarked obstacle of Kind holding a copy of Rect.
    virtual void AddObstacle(const TBoundingRect& Rect, uint8_t Kind) = 0;

protected:
    ~TObstacleSink() = default;
};

struct TObstacleSeed {
    TBoundingRect Rect;
    uint8_t Kind;
};

class TObstacleBatch final : public TObstacleSink {
public:
    void AddObstacle(const TBoundingRect& Rect, uint8_t Kind) override { Seeds.push_back({Rect, Kind}); }

    std::vector<TObstacleSeed> Seeds; // in the order they were added
};

} // namespace wirewright
