/*
 * Expands one table of right-side and middle bones into a tree of joints and into meshes that move
 * with them. Slots and AddJoints walk the table alike, skipping bones that carry nothing and
 * counting a pair as two, so a fitted part number is an index into the list that AddJoints
 * returns. Clips load once a run and each state graph on first use; Strike poses the joints
 * directly from a clip.
 */
#include "art/characters/rig.h"

#include "engine/platform/data.h"

namespace Art::Rig {
namespace {

/// A joint of the right side or the middle.
struct Bone {
    std::string_view name;
    std::string_view parent;
    Vec3 position;        // in its parent
    Vec3 origin{};        // of its shapes as they are written, in its own space
    bool paired = false;  // it comes twice, with R and L after its name
    bool carries = true;  // the wardrobe has a part of this name
};

// Those that carry shapes are in the order of "parts" in wardrobe.json.
constexpr Bone Bones[] = {
    {"Pose", "", {}, {}, false, false},
    {"Body", "Pose", {0, 0.55f, 0}, {0, 0.31f, 0}},
    {"Head", "Body", {0, 0.62f, 0}, {0, 0.36f, 0}},
    {"Eyes", "Head", {0, 0.34f, 0}, {0, 0.02f, 0}},
    {"Mouth", "Head", {0, 0.17f, 0}, {0, 0.19f, 0}},
    {"Arm", "Body", {0.39f, 0.5f, 0}, {}, true, false},
    {"Sleeve", "Arm", {}, {}, true},
    {"Hand", "Arm", {0, -0.44f, 0}, {}, true},
    {"Leg", "Pose", {0.16f, 0.55f, 0}, {}, true},
    {"Wing", "Body", {0.12f, 0.4f, -0.3f}, {}, true},
    {"Tail", "Body", {0, 0.07f, -0.2f}},
};

constexpr Vec3 Mirror{-1, 1, 1};

/// A written part, and the fitted part that it becomes; its left twin is the next.
struct Slot {
    const Bone* bone;
    std::uint8_t part;
};

// Maps the wardrobe's part numbers to fitted ones. Hand is written as part 5 and becomes 6, with
// its left twin at 7, because the sleeve before it already took 4 and 5; Tail goes from 8 to 12.
std::vector<Slot> Slots() {
    std::vector<Slot> slots;
    std::uint8_t part = 0;
    for (const Bone& bone : Bones) {
        if (!bone.carries) continue;
        slots.push_back({&bone, part});
        part += bone.paired ? 2 : 1;
    }
    return slots;
}

Object& AddJoint(Object& model, const Bone& bone, const std::string& side) {
    auto parent = model.FindChild(std::string(bone.parent) + side);
    // ArmR looks for "BodyR", finds none and hangs from Body, while HandR finds ArmR. Parents must
    // therefore stand before their children in the table.
    if (!parent) parent = bone.parent.empty() ? model : model.FindChild(bone.parent);
    return parent->AddChild(std::string(bone.name) + side, side == "L" ? bone.position * Mirror : bone.position);
}

struct Library {
    ClipSet clips = Data::Load("art/characters/clips.json").As<ClipSet>();
    std::map<Moves, std::shared_ptr<const StateGraph>> graphs;
};

}  // namespace

std::vector<Ref<Transform>> AddJoints(Object& model) {
    std::vector<Ref<Transform>> parts;
    for (const Bone& bone : Bones) {
        // Right comes before left, as Fit gives the left twin the next part number.
        for (const char* side : bone.paired ? std::vector{"R", "L"} : std::vector{""}) {
            Object& joint = AddJoint(model, bone, side);
            if (bone.carries) parts.emplace_back(joint);
        }
    }
    return parts;
}

SharedMesh Fit(const Mesh& written) {
    const auto slots = Slots();
    MeshData mesh{written.vertices(), written.indices()};
    // Zero can mean none because index 0 is a written vertex, and twins are added after all of
    // those.
    std::vector<std::uint32_t> twinOf(mesh.vertices.size());  // 0 for none

    for (std::size_t index = 0; index < twinOf.size(); ++index) {
        // A copy, not a reference, since the push_back below may move the vertices.
        Vertex vertex = mesh.vertices[index];
        const Slot& slot = slots.at(vertex.part);
        // The shift to the joint's space comes before the mirroring, so that the twin gets it too.
        vertex.position += slot.bone->origin;
        vertex.part = slot.part;
        mesh.vertices[index] = vertex;
        if (!slot.bone->paired) continue;

        vertex.position *= Mirror;
        vertex.normal *= Mirror;
        ++vertex.part;
        twinOf[index] = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back(vertex);
    }

    const auto& corners = written.indices();
    for (std::size_t first = 0; first < corners.size(); first += 3) {
        // The first corner decides for the whole triangle, so its three corners must all have
        // twins or all have none.
        if (!twinOf[corners[first]]) continue;
        // Mirroring turns a triangle inside out; swapping two corners makes it face outward again.
        for (const int corner : {0, 2, 1}) mesh.indices.push_back(twinOf[corners[first + corner]]);
    }
    return MakeMesh(std::move(mesh));
}

const ClipSet& Clips() {
    return PerRun<Library>().clips;
}

std::shared_ptr<const StateGraph> Graph(Moves moves) {
    // In the order of the values of Moves, which index it.
    constexpr std::string_view Files[] = {"walker", "guard", "runner", "rider"};
    auto& graph = PerRun<Library>().graphs[moves];
    if (!graph) {
        const Data file = Data::Load(fmt::format("art/characters/moves/{}.json", Files[static_cast<int>(moves)]));
        graph = std::make_shared<StateGraph>(StateGraph::Read(file, Clips()));
    }
    return graph;
}

void Strike(Object& model, std::string_view clip, float time) {
    std::vector<PartPose> pose(Clips().parts.size());
    Clips().clips.at(std::string(clip)).Sample(time, pose);
    for (std::size_t index = 0; index < pose.size(); ++index) {
        Object& joint = *model.FindChild(Clips().parts[index]);
        // The move is added to where the joint is now, so a second call would add it twice; turn
        // and scale are simply replaced.
        joint.SetLocalPose(joint.localPosition() + pose[index].move, Euler(pose[index].turn));
        joint.SetLocalScale(pose[index].scale);
    }
}

}  // namespace Art::Rig
