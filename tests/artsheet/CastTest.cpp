/*
 * Draws cast members through makeCells and counts a thrown rt::ArtError as a failure. A small
 * lambda joins a member name to a query of faces, poses and views, so the lists hold nothing but
 * words to try. People, pets and the two idol screens get different queries, since their lists of
 * faces and poses differ.
 */
#include <gtest/gtest.h>

#include "artsheet/Cells.h"
#include "platform/headless/HeadlessHost.h"
#include "runtime/Error.h"

namespace artsheet {
namespace {

/// Parts are found by names made from parameters (`torso_{costume}`, `seated_{skirt}`, `hat_{hat}_back`), which the
/// art check cannot try: only drawing a figure in each face, pose and view finds one that is missing.
TEST(CastTest, EveryMemberDrawsInEveryFacePoseAndView) {
    const std::string faces = "face=calm,smile,glad,laugh,grin,serene,proud,smug,wink,sparkle,love,shy,serious,"
                              "surprised,shock,pale,cross,furious,bored,troubled,sad,cry,pain,dazed,sleep";
    const std::string poses = "pose=stand,walk,run,sneak,sit,floor,kneel,crouch,lie,bow,slump,despair,jump,recoil,"
                              "fall,pull,push,point,cheer,wave,carry&view=front,back";
    const std::string people[] = {
        "ojo", "blue", "yellow", "green", "pink", "friend", "brat_red", "brat_green", "teacher", "police", "merchant",
        "crowd?kind=1,2,3,4,5,6,7,8", "hero_blue", "hero_yellow", "hero_green", "hero_pink", "demon_lord", "goblin",
        "father", "yankee", "referee", "stagehand", "gate_attendant", "mascot", "robot_butler", "idol", "cleaner", "shop_clerk",
        "lab_teacher", "classmate?kind=1,2,3,4,5,6,7,8", "passenger?kind=1,2,3,4,5,6", "blue?costume=rabbit&hat=rabbit",
        "ojo?costume=armour,demon,idol,referee,kuroko,chouran,clerk,rags", "statue?of=ojo,pink,robot_butler,fluffy_monster",
        "fluffy_monster", "ghost?rare=no,yes", "wisp?rare=no,yes", "dango_blue", "dango_yellow",
        "dango_green", "dango_pink", "mosquito"};
    const std::string pets[] = {"cat", "dog", "guard_dog", "house_dog", "statue?of=dog,guard_dog,house_dog"};
    const std::string petFaces = "face=calm,glad,love,cross,bored,shock,cry,dazed,sleep";
    const std::string petPoses = "pose=sit,stand,walk,run,jump,beg,hiss,lie&view=front,back";

    // Built ahead of the first draw so that a host is in place for as long as figures are drawn.
    platform::HeadlessHost host;
    const auto draw = [](const std::string& member, const std::string& query) {
        // A member may bring parameters of its own: `ojo` becomes `ojo?face=...`, while
        // `statue?of=dog` becomes `statue?of=dog&face=...`.
        const std::string request = member + (member.find('?') == std::string::npos ? "?" : "&") + query;
        // Caught per request, so one missing part is reported with its request and the remaining
        // members are still tried.
        try {
            makeCells(request, {.frames = {1, 7}});
        } catch (const rt::ArtError& error) {
            ADD_FAILURE() << request << ": " << error.what();
        }
    };
    for (const std::string& member : people) {
        // Faces and poses go in separate requests, so a person is not tried in each pairing of the
        // two; pets below get both in one.
        draw(member, faces);
        draw(member, poses);
    }
    for (const std::string& member : pets) draw(member, petFaces + "&" + petPoses);
    for (const std::string member : {"idol_panel", "idol_projection"}) draw(member, faces);
}

}  // namespace
}  // namespace artsheet
