/*
 * Carries ticks and aborts down a behaviour tree. A tick enters at the root, and Update wraps each
 * node's OnTick with its start and end; the status returned tells the parent whether to stay, move
 * on or finish. An abort takes the same way down but touches only running nodes. A node must be
 * attached through SetRoot before it uses the blackboard.
 */
#include "core/behaviour_tree/behaviour_tree.h"

#include "engine/platform/log.h"

namespace Core::Bt {

Status Node::Update(float dt) {
    if (!running) {
        running = true;
        OnStart();
    }
    // OnStart or OnTick may abort this very node, hence the check before the tick and the one
    // after it. Abort has then already called OnEnd, which must not run twice.
    const Status status = running ? OnTick(dt) : Status::Failure;
    if (!running) return Status::Failure;  // aborted from within its own tick
    if (status != Status::Running) {
        // Cleared before OnEnd, so that an Abort from in there does nothing.
        running = false;
        OnEnd(false);
        thisRun.Cancel();
    }
    return status;
}

void Node::Abort() {
    if (!running) return;
    // Children go first, so OnEnd runs from the bottom up.
    AbortChildren();
    running = false;
    OnEnd(true);
    thisRun.Cancel();
}

Blackboard& Node::blackboard() const {
    if (!tree) throw Fault("The node is in no tree");
    return tree->blackboard;
}

TaskHandle Node::Run(Task task) {
    return thisRun.Run(std::move(task));
}

Tween Node::After(float seconds, std::function<void()> action) {
    return thisRun.After(seconds, std::move(action));
}

void Composite::Attach(Tree& owner) {
    Node::Attach(owner);
    for (const NodePtr& child : children) child->Attach(owner);
}

void Composite::AbortChildren() {
    for (const NodePtr& child : children) child->Abort();
}

Status Sequence::OnTick(float dt) {
    // `current` outlives the tick, so a running child is resumed without repeating those before
    // it. Children that succeed at once all run in the same tick; an empty sequence succeeds.
    for (; current < children.size(); ++current) {
        const Status status = children[current]->Update(dt);
        if (status != Status::Success) return status;
    }
    return Status::Success;
}

Status Selector::OnTick(float dt) {
    // Only children before the running one are asked, and the earliest willing one wins. If child
    // 2 runs and child 0 wants in, 2 is aborted and 0 is ticked in this same call; should 0 fail,
    // the loop goes on to 1.
    if (current < children.size() && children[current]->IsRunning()) {
        for (std::size_t i = 0; i < current; ++i) {
            if (!children[i]->WantsToInterrupt()) continue;
            children[current]->Abort();
            current = i;
            break;
        }
    }
    for (; current < children.size(); ++current) {
        const Status status = children[current]->Update(dt);
        if (status != Status::Failure) return status;
    }
    return Status::Failure;
}

Status Parallel::OnTick(float dt) {
    for (std::size_t i = 0; i < children.size(); ++i) {
        // A child that has ended keeps its result and is not started again in this run.
        if (results[i] != Status::Running) continue;
        results[i] = children[i]->Update(dt);
        const bool ends = until == Until::FirstEnds ? results[i] != Status::Running : results[i] == Status::Failure;
        if (ends) {
            AbortChildren();
            return results[i];
        }
    }
    return std::ranges::all_of(results, [](Status status) { return status == Status::Success; }) ? Status::Success
                                                                                                 : Status::Running;
}

void Decorator::Attach(Tree& owner) {
    Node::Attach(owner);
    child->Attach(owner);
}

Status Repeat::OnTick(float dt) {
    if (child->Update(dt) == Status::Running) return Status::Running;
    // A child's failure counts as a run too. With `times` 3, the third end gives success; before
    // that, Running puts the restart off to the next tick, so an instant child can't loop within
    // one.
    return times > 0 && ++count >= times ? Status::Success : Status::Running;
}

bool Guard::WantsToInterrupt() {
    return (watch == Watch::Lower || watch == Watch::Both) && !IsRunning() && condition();
}

Status Guard::OnTick(float dt) {
    // The first tick of a run asks in every mode; later ticks ask only for Self and Both.
    if (!checked || watch == Watch::Self || watch == Watch::Both) {
        checked = true;
        if (!condition()) {
            child->Abort();
            return Status::Failure;
        }
    }
    return child->Update(dt);
}

Status Wait::OnTick(float dt) {
    // The first tick's time counts as well: a wait of 0.5 with ticks of 0.2 ends at the third.
    waited += dt;
    return waited >= seconds ? Status::Success : Status::Running;
}

void Tree::SetRoot(NodePtr node) {
    // The old nodes must get their OnEnd before the assignment destroys them.
    Stop();
    root = std::move(node);
    if (root) root->Attach(*this);
}

Status Tree::Tick(float dt) {
    if (!root) {
        Log::Warning("The tree {} has no root", name);
        return Status::Failure;
    }
    return root->Update(dt);
}

void Tree::Stop() {
    if (root) root->Abort();
}

}  // namespace Core::Bt
