#pragma once

/// What a push button or a gate sets off: a fan, a door, a course that appears. Glastor's map pieces are the first
/// to answer it; Dravik's gates and Sky Tower's buttons call it too.
namespace Glastor {

class IPush {
public:
    virtual void OnPush() = 0;

protected:
    ~IPush() = default;
};

}  // namespace Glastor
