#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/namespaces.h"

/// Behaviour trees: the minds of rivals that weigh their options at every tick.
///
///     tree.SetRoot(Make<Repeat>(Make<Parallel>(Until::FirstEnds, Make<LookAround>(bot),
///         Make<Selector>(Make<Guard>(isHit, Watch::Both, Make<StandUp>(bot)), Make<Patrol>(bot)))));
///     tree.Tick(dt);  // from the actor's own tick
///
/// A node starts when it is first ticked, is ticked until it reports success or failure, and then ends. A node that
/// is cut short (by a guard above it, by a parallel that has finished, or by `Tree::Stop`) ends too, told that it
/// was aborted. What a node starts with `Run` or `After` belongs to that one run of it, and ends with it.
namespace Core::Bt {

enum class Status : std::uint8_t { Running, Success, Failure };

/// A tree's shared variables, by name.
class Blackboard {
public:
    /// Replaces the value; one of another type replaces it along with its type.
    template <class T>
    void Set(std::string_view name, T value) {
        if (T* held = Find<T>(name)) {
            *held = std::move(value);
        } else {
            values.insert_or_assign(std::string(name), std::any(std::move(value)));
        }
    }

    /// Null when the variable is absent or of another type.
    template <class T>
    T* Find(std::string_view name) {
        const auto found = values.find(name);
        return found == values.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    /// The variable itself, made with `T`'s default when absent, as a task binds it once. It stays valid while the
    /// variable keeps its type.
    template <class T>
    T& Bind(std::string_view name) {
        if (T* held = Find<T>(name)) return *held;
        Set(name, T{});
        return *Find<T>(name);
    }

    template <class T>
    T Get(std::string_view name, T fallback = {}) const {
        const auto found = values.find(name);
        const T* held = found == values.end() ? nullptr : std::any_cast<T>(&found->second);
        return held ? *held : fallback;
    }

    bool Has(std::string_view name) const { return values.contains(name); }

private:
    std::map<std::string, std::any, std::less<>> values;
};

class Tree;

/// Any node. A task of a mode derives from it and overrides the three steps.
class Node : public Owner {
public:
    /// Starts it if it is not running, ticks it, and ends it if it has finished.
    Status Update(float dt);

    /// Ends it and whatever runs below it, if it is running.
    void Abort();

    bool IsRunning() const { return running; }

    /// The variables of the tree that holds it.
    Blackboard& blackboard() const;

    /// These end when this run of the node ends.
    TaskHandle Run(Task task);
    Tween After(float seconds, std::function<void()> action);

    /// Whether it would take over now from a branch that runs after it, which a selector asks at every tick.
    virtual bool WantsToInterrupt() { return false; }

    /// Tells the node, and those below it, which tree they are in.
    virtual void Attach(Tree& owner) { tree = &owner; }

protected:
    virtual void OnStart() {}
    virtual Status OnTick(float dt) = 0;

    /// After the last tick, or on an abort.
    virtual void OnEnd(bool /*aborted*/) {}

    /// Aborts what runs below it.
    virtual void AbortChildren() {}

private:
    Tree* tree = nullptr;
    bool running = false;
    CancelToken thisRun;
};

using NodePtr = std::unique_ptr<Node>;

template <std::derived_from<Node> T, class... Args>
std::unique_ptr<T> Make(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

/// A node with children, in order.
class Composite : public Node {
public:
    template <std::derived_from<Node>... Children>
    explicit Composite(std::unique_ptr<Children>... nodes) {
        (children.push_back(std::move(nodes)), ...);
    }

    void Attach(Tree& owner) override;

protected:
    void AbortChildren() override;

    std::vector<NodePtr> children;
};

/// Children run one at a time, from the first: `current` is the one that runs now.
class Ordered : public Composite {
public:
    using Composite::Composite;

protected:
    void OnStart() override { current = 0; }

    std::size_t current = 0;
};

/// Its children one after another: fails with the first that fails, succeeds when all have.
class Sequence : public Ordered {
public:
    using Ordered::Ordered;

private:
    Status OnTick(float dt) override;
};

/// The first child that does not fail. While one runs, a guard before it that watches lower branches may take over.
class Selector : public Ordered {
public:
    using Ordered::Ordered;

private:
    Status OnTick(float dt) override;
};

enum class Until : std::uint8_t {
    AllEnd,    // succeeds when every child has succeeded, fails as soon as one fails
    FirstEnds  // ends as the first child to end does
};

/// Ticks all its children together. When it ends, those still running are aborted.
class Parallel : public Composite {
public:
    template <std::derived_from<Node>... Children>
    explicit Parallel(Until until, std::unique_ptr<Children>... nodes) : Composite(std::move(nodes)...), until(until) {}

private:
    void OnStart() override { results.assign(children.size(), Status::Running); }
    Status OnTick(float dt) override;

    Until until;
    std::vector<Status> results;
};

/// A node with one child.
class Decorator : public Node {
public:
    explicit Decorator(NodePtr child) : child(std::move(child)) {}

    void Attach(Tree& owner) override;

protected:
    void AbortChildren() override { child->Abort(); }

    NodePtr child;
};

/// Runs its child again each time it ends, from the next tick; `times` 0 is for ever.
class Repeat : public Decorator {
public:
    explicit Repeat(NodePtr child, int times = 0) : Decorator(std::move(child)), times(times) {}

private:
    void OnStart() override { count = 0; }
    Status OnTick(float dt) override;

    int times;
    int count = 0;
};

/// When a guard's condition is asked again.
enum class Watch : std::uint8_t {
    Once,   // on starting only
    Self,   // at every tick while it runs: when false, its child is aborted
    Lower,  // at every tick while a later branch of its selector runs: when true, it takes over
    Both
};

/// Runs its child while its condition holds, and fails when it does not.
class Guard : public Decorator {
public:
    Guard(std::function<bool()> condition, Watch watch, NodePtr child)
        : Decorator(std::move(child)), condition(std::move(condition)), watch(watch) {}

    bool WantsToInterrupt() override;

private:
    void OnStart() override { checked = false; }
    Status OnTick(float dt) override;

    std::function<bool()> condition;
    Watch watch;
    bool checked = false;
};

/// Success while its condition holds, failure otherwise.
class Condition : public Node {
public:
    explicit Condition(std::function<bool()> condition) : condition(std::move(condition)) {}

private:
    Status OnTick(float) override { return condition() ? Status::Success : Status::Failure; }

    std::function<bool()> condition;
};

/// Succeeds once that many seconds of ticks have passed.
class Wait : public Node {
public:
    explicit Wait(float seconds) : seconds(seconds) {}

private:
    void OnStart() override { waited = 0; }
    Status OnTick(float dt) override;

    float seconds;
    float waited = 0;
};

/// A whole tree. Its actor holds it, forwards its ticks, and stops it when it is disabled: destroying a running tree
/// ends what its nodes started, but calls no `OnEnd`.
class Tree : public Owner {
public:
    explicit Tree(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    /// Stops the old root first. Not from inside one of its own ticks.
    void SetRoot(NodePtr node);

    /// A root that has ended starts again at the next tick. Without a root it fails.
    Status Tick(float dt);

    /// Aborts every running node.
    void Stop();

    bool IsRunning() const { return root && root->IsRunning(); }

    Blackboard blackboard;

private:
    std::string name;
    NodePtr root;
};

}  // namespace Core::Bt
