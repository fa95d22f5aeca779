/*
 * Builds a StateGraph from parsed data. Read goes through the layers in data order, ReadState
 * fills one state from its row, and clip names are looked up in the ClipSet, whose clips are
 * copied into the states. Optional fields that are absent keep their defaults, and a bad value is
 * reported through Fail on the data that caused it.
 */
#include "engine/anim/state_graph.h"

#include "engine/platform/data.h"

namespace Engine {
namespace {

const Clip& ClipNamed(const Data& name, const ClipSet& set) {
    const auto found = set.clips.find(name.As<std::string>());
    // Fail has to leave the function by throwing, because the next line dereferences `found`.
    if (found == set.clips.end()) name.Fail("no such clip");
    return found->second;
}

AnimationState::Stay ReadStay(const Data& word) {
    if (word.As<std::string>() == "toEnd") return AnimationState::Stay::ToEnd;
    if (word.As<std::string>() == "forGood") return AnimationState::Stay::ForGood;
    word.Fail("expected toEnd or forGood");
}

AnimationState ReadState(const Data& row, const ClipSet& set) {
    AnimationState state;
    state.name = row.Get<std::string>("name");
    state.when = row.Get("when", Condition{});
    state.unless = row.Get("unless", Condition{});
    state.fade = row.Get("fade", state.fade);
    state.exact = row.Get("exact", false);
    if (row.Has("stay")) state.stay = ReadStay(row["stay"]);
    if (row.Has("clip")) state.clips.push_back(ClipNamed(row["clip"], set));
    if (row.Has("blend")) {
        state.blend = std::string_view(row.Get<std::string>("blend"));
        for (const Data& name : row["clips"].Items()) state.clips.push_back(ClipNamed(name, set));
    }
    // The first clip gives the timing, so it alone decides whether there is an end to reach. A
    // state without clips has none.
    if (state.stay == AnimationState::Stay::ToEnd && (state.clips.empty() || state.clips.front().loops())) {
        row.Fail("only a clip that ends can be played to its end");
    }
    return state;
}

}  // namespace

StateGraph StateGraph::Read(const Data& graph, const ClipSet& clips) {
    StateGraph result{clips.parts, {}};
    for (const Data& rows : graph["layers"].Items()) {
        Layer& layer = result.layers.emplace_back();
        for (const Data& row : rows.Items()) layer.push_back(ReadState(row, clips));
        if (layer.empty() || !layer.back().when.empty()) rows.Fail("a layer ends with a state that has no condition");
    }
    return result;
}

}  // namespace Engine
