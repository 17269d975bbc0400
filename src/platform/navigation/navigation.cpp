#include "platform/navigation/navigation.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/log.h"
#include "platform/navigation/nav_agent.h"

namespace platform {

namespace {

constexpr float kFacingSpeedSq = 1e-4f;  // slower than 1 cm/s: keep the facing
constexpr float kRetargetSlide = 2.0f;   // a destination moved less than this keeps its path
constexpr int kMaxRemainingCorners = 256;

glm::vec3 ToVec(const float* v) {
    return glm::vec3(v[0], v[1], v[2]);
}

float GroundDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

bool IsPending(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

struct Placement {
    dtPolyRef ref = 0;
    glm::vec3 point{0.0f};
};

Placement NearestWithin(const NavMesh& mesh, const glm::vec3& p, float radius) {
    const float ext[3] = {radius, kNavHeightTolerance, radius};
    Placement out;
    float pt[3] = {p.x, p.y, p.z};
    if (dtStatusFailed(
            mesh.DetourQuery().findNearestPoly(&p.x, ext, &mesh.DetourFilter(), &out.ref, pt)))
        out.ref = 0;
    out.point = ToVec(pt);
    return out;
}

// Most points asked for lie on the mesh or next to it: a small box answers them at a fraction
// of the cost of the full one. Its answer is the full search's answer whenever it lies within
// the small radius, since every polygon nearer than that overlaps the small box too.
constexpr float kNearbyRadius = 1.0f;

Placement Nearest(const NavMesh& mesh, const glm::vec3& p) {
    Placement out = NearestWithin(mesh, p, kNearbyRadius);
    if (!out.ref || glm::distance(p, out.point) > kNearbyRadius)
        out = NearestWithin(mesh, p, Navigation::kPlacementRadius);
    if (out.ref && GroundDistance(p, out.point) > Navigation::kPlacementRadius) out.ref = 0;
    return out;
}

// Puts an agent at a point of the mesh as if it had just been added: no path, no motion.
void PlaceInPlace(dtCrowdAgent& ag, dtPolyRef ref, const glm::vec3& p) {
    ag.corridor.reset(ref, &p.x);
    ag.boundary.reset();
    ag.partial = false;
    ag.topologyOptTime = 0.0f;
    ag.targetReplanTime = 0.0f;
    ag.nneis = 0;
    ag.ncorners = 0;
    dtVset(ag.dvel, 0, 0, 0);
    dtVset(ag.nvel, 0, 0, 0);
    dtVset(ag.vel, 0, 0, 0);
    dtVset(ag.disp, 0, 0, 0);
    dtVcopy(ag.npos, &p.x);
    ag.desiredSpeed = 0.0f;
    ag.state = DT_CROWDAGENT_STATE_WALKING;
}

// One crowd avoidance parameter set per Avoidance value (its index is the set's number). The
// lane set was chosen on the lane-scenario benchmark (docs/architecture.md has the figures): a
// unit marching in a file down a lane keeps apart from its neighbours by separation alone, with
// no velocity sampling, over a close neighbourhood (1.5 radii of room around it); that costs a
// seventh less than coarse sampling and flows as well.
constexpr unsigned char kPathFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_TOPO;
struct AvoidanceSet {
    unsigned char updateFlags;
    unsigned char divisions, rings, depth;  // adaptive velocity sampling (with obstacle avoidance)
    float neighbourhood;                    // collision query range, in agent radii
};
constexpr AvoidanceSet kAvoidanceSets[] = {
    {kPathFlags | DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION, 5, 2, 2, 12.0f},  // Full
    {kPathFlags | DT_CROWD_SEPARATION, 4, 1, 1, 3.0f},  // Lane (its sampling is not used)
};

dtCrowdAgentParams MakeParams(const NavAgent& a, float maxSpeed) {
    const auto set = static_cast<unsigned char>(a.AvoidanceQuality());
    dtCrowdAgentParams p{};
    p.radius = a.Radius();
    p.height = a.Height();
    p.maxAcceleration = a.Acceleration();
    p.maxSpeed = maxSpeed;
    p.collisionQueryRange = a.Radius() * kAvoidanceSets[set].neighbourhood;
    p.pathOptimizationRange = a.Radius() * 30.0f;
    p.separationWeight = 2.0f;
    p.updateFlags = kAvoidanceSets[set].updateFlags;
    p.obstacleAvoidanceType = set;
    p.queryFilterType = 0;
    return p;
}

float PolylineLength(glm::vec3 from, const float* corners, int count) {
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        const glm::vec3 c = ToVec(&corners[i * 3]);
        total += GroundDistance(from, c);
        from = c;
    }
    return total;
}

// Path length through the next few corners the crowd keeps; `reachesEnd` when they include the
// end of the path (then it is the whole remaining length, otherwise a lower bound).
float CornerDistance(const dtCrowdAgent& ag, bool& reachesEnd) {
    if (ag.ncorners == 0) {
        reachesEnd = true;
        return GroundDistance(ToVec(ag.npos), ToVec(ag.corridor.getTarget()));
    }
    reachesEnd = (ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END) != 0;
    return PolylineLength(ToVec(ag.npos), ag.cornerVerts, ag.ncorners);
}

}  // namespace

void Navigation::CrowdDeleter::operator()(dtCrowd* c) const {
    dtFreeCrowd(c);
}

Navigation::Navigation(const NavigationSettings& settings) : settings_(settings) {}

Navigation::~Navigation() = default;

void Navigation::SetNavMesh(std::shared_ptr<NavMesh> mesh) {
    mesh_ = std::move(mesh);
    Rejoin();
}

void Navigation::SetCapacity(int maxAgents) {
    if (maxAgents == settings_.maxAgents) return;
    settings_.maxAgents = std::max(1, maxAgents);
    Rejoin();
}

void Navigation::Rejoin() {
    for (const Ref<NavAgent>& r : agents_) {
        if (NavAgent* a = r.Get()) {
            a->crowdIndex_ = -1;
            a->hasDestination_ = false;
            a->crowdFullReported_ = false;
            a->remainingStamp_ = 0;
        }
    }
    crowd_.reset();
    RebuildCrowd();
    for (const Ref<NavAgent>& r : agents_)
        if (NavAgent* a = r.Get()) Attach(*a);
}

void Navigation::RebuildCrowd() {
    if (!mesh_) return;
    crowd_.reset(dtAllocCrowd());
    if (!crowd_ ||
        !crowd_->init(settings_.maxAgents, settings_.maxAgentRadius, &mesh_->DetourMesh())) {
        Log::Error("navigation: cannot create the crowd");
        crowd_.reset();
        return;
    }
    for (std::size_t i = 0; i < std::size(kAvoidanceSets); ++i) {
        dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
        avoid.velBias = 0.5f;
        avoid.adaptiveDivs = kAvoidanceSets[i].divisions;
        avoid.adaptiveRings = kAvoidanceSets[i].rings;
        avoid.adaptiveDepth = kAvoidanceSets[i].depth;
        crowd_->setObstacleAvoidanceParams(static_cast<int>(i), &avoid);
    }
    *crowd_->getEditableFilter(0) = mesh_->DetourFilter();
}

void Navigation::Register(NavAgent& agent) {
    agents_.emplace_back(&agent);
    agent.crowdIndex_ = -1;
    Attach(agent);
}

void Navigation::Unregister(NavAgent& agent) {
    Detach(agent);
    std::erase_if(agents_, [&](const Ref<NavAgent>& r) { return r.Get() == &agent || !r; });
}

bool Navigation::Attach(NavAgent& agent) {
    if (!crowd_ || agent.crowdIndex_ >= 0) return agent.crowdIndex_ >= 0;
    const Placement at = Nearest(*mesh_, agent.transform().Position());
    if (!at.ref) return false;
    const dtCrowdAgentParams params = MakeParams(agent, agent.Speed());
    const int index = crowd_->addAgent(&at.point.x, &params);
    if (index < 0) {
        if (!agent.crowdFullReported_)
            Log::Error("navigation: the crowd is full (" + std::to_string(settings_.maxAgents) +
                       " agents); \"" + agent.gameObject().Name() +
                       "\" stays off the navmesh until an agent leaves");
        agent.crowdFullReported_ = true;
        return false;
    }
    agent.crowdIndex_ = index;
    agent.hasDestination_ = false;
    agent.crowdFullReported_ = false;
    agent.remainingStamp_ = 0;
    WriteBack(agent);
    return true;
}

void Navigation::Detach(NavAgent& agent) {
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->removeAgent(agent.crowdIndex_);
    agent.crowdIndex_ = -1;
    agent.hasDestination_ = false;
    agent.crowdFullReported_ = false;
    agent.remainingStamp_ = 0;
}

void Navigation::PhysicsStep(World&, float dt) {
    if (!crowd_ || dt <= 0.0f) return;
    for (const Ref<NavAgent>& r : agents_)
        if (NavAgent* a = r.Get(); a && a->crowdIndex_ < 0) Attach(*a);
    for (const Ref<NavAgent>& r : agents_)
        if (NavAgent* a = r.Get(); a && a->crowdIndex_ >= 0) Steer(*a);
    crowd_->update(dt, nullptr);
    ++steps_;
    for (const Ref<NavAgent>& r : agents_)
        if (NavAgent* a = r.Get(); a && a->crowdIndex_ >= 0) WriteBack(*a);
}

bool Navigation::Move(NavAgent& agent, const glm::vec3& offset) {
    if (!IsOnMesh(agent)) return false;
    dtCrowdAgent& ag = *crowd_->getEditableAgent(agent.crowdIndex_);
    // movePosition walks the corridor along the surface (walls stop the move and it slides
    // along them) and puts the point back onto the polygon's height.
    const glm::vec3 wanted = ToVec(ag.npos) + offset;
    if (ag.corridor.movePosition(&wanted.x, &mesh_->DetourQuery(), &mesh_->DetourFilter()))
        dtVcopy(ag.npos, ag.corridor.getPos());
    agent.remainingStamp_ = 0;
    WriteBack(agent);
    return true;
}

void Navigation::Steer(NavAgent& agent) {
    dtCrowdAgent& ag = *crowd_->getEditableAgent(agent.crowdIndex_);
    bool halt = agent.IsStopped();
    // Brake early enough to come to rest at the stopping distance rather than beyond it.
    const glm::vec3 v = ToVec(ag.vel);
    const float stopAt = agent.StoppingDistance() + glm::dot(v, v) / (2.0f * agent.Acceleration());
    if (!halt && agent.StoppingDistance() > 0.0f && agent.hasDestination_ &&
        ag.targetState == DT_CROWDAGENT_TARGET_VALID) {
        bool reachesEnd = false;
        const float nearPart =
            CornerDistance(ag, reachesEnd);  // cheap; the full path only when close
        halt = nearPart <= stopAt && (reachesEnd || RemainingDistance(agent) <= stopAt);
    }
    ag.params = MakeParams(agent, halt ? 0.0f : agent.Speed());
}

void Navigation::WriteBack(NavAgent& agent) {
    const dtCrowdAgent& ag = *crowd_->getAgent(agent.crowdIndex_);
    Transform& t = agent.transform();
    t.SetPosition(ToVec(ag.npos));
    const glm::vec3 flat(ag.vel[0], 0.0f, ag.vel[2]);
    if (agent.UpdateRotation() && glm::dot(flat, flat) > kFacingSpeedSq)
        t.SetRotation(LookRotation(flat));
}

bool Navigation::SetDestination(NavAgent& agent, const glm::vec3& target) {
    if (!crowd_ || agent.crowdIndex_ < 0) return false;
    dtCrowdAgent& ag = *crowd_->getEditableAgent(agent.crowdIndex_);
    // Chasers ask for the point they already steer to many times a second (most calls of a
    // match): while that whole path stands, there is nothing to search or replan.
    if (agent.hasDestination_ && target == agent.requested_ &&
        ag.targetState == DT_CROWDAGENT_TARGET_VALID && !ag.partial)
        return true;
    const Placement at = Nearest(*mesh_, target);
    if (!at.ref) return false;
    agent.remainingStamp_ = 0;
    // A target that slid a little (a chased unit) extends the current path instead of replanning.
    if (agent.hasDestination_ && ag.targetState == DT_CROWDAGENT_TARGET_VALID && !ag.partial &&
        GroundDistance(at.point, agent.destination_) < kRetargetSlide &&
        ag.corridor.moveTargetPosition(&at.point.x, &mesh_->DetourQuery(),
                                       &mesh_->DetourFilter()) &&
        GroundDistance(ToVec(ag.corridor.getTarget()), at.point) < 0.01f) {  // not held by a wall
        ag.targetRef = ag.corridor.getLastPoly();
        dtVcopy(ag.targetPos, ag.corridor.getTarget());
        agent.destination_ = ToVec(ag.corridor.getTarget());
        agent.requested_ = target;
        return true;
    }
    if (!crowd_->requestMoveTarget(agent.crowdIndex_, at.ref, &at.point.x)) return false;
    agent.hasDestination_ = true;
    agent.destination_ = at.point;
    agent.requested_ = target;
    return true;
}

void Navigation::ResetPath(NavAgent& agent) {
    agent.hasDestination_ = false;
    agent.remainingStamp_ = 0;
    if (crowd_ && agent.crowdIndex_ >= 0) crowd_->resetMoveTarget(agent.crowdIndex_);
}

bool Navigation::Warp(NavAgent& agent, const glm::vec3& position) {
    if (!crowd_) return false;
    const Placement at = Nearest(*mesh_, position);
    if (!at.ref) return false;
    if (agent.crowdIndex_ < 0) {
        const glm::vec3 before = agent.transform().Position();
        agent.transform().SetPosition(at.point);
        if (Attach(agent)) return true;
        agent.transform().SetPosition(before);  // the crowd is full: nothing moves
        return false;
    }
    crowd_->resetMoveTarget(agent.crowdIndex_);
    PlaceInPlace(*crowd_->getEditableAgent(agent.crowdIndex_), at.ref, at.point);
    agent.hasDestination_ = false;
    agent.remainingStamp_ = 0;
    WriteBack(agent);
    return true;
}

bool Navigation::IsOnMesh(const NavAgent& agent) const {
    return crowd_ && agent.crowdIndex_ >= 0 &&
           crowd_->getAgent(agent.crowdIndex_)->state == DT_CROWDAGENT_STATE_WALKING;
}

bool Navigation::HasPath(const NavAgent& agent) const {
    if (!IsOnMesh(agent) || !agent.hasDestination_) return false;
    return crowd_->getAgent(agent.crowdIndex_)->targetState != DT_CROWDAGENT_TARGET_FAILED;
}

bool Navigation::PathPending(const NavAgent& agent) const {
    return HasPath(agent) && IsPending(crowd_->getAgent(agent.crowdIndex_)->targetState);
}

float Navigation::RemainingDistance(const NavAgent& agent) const {
    if (!HasPath(agent)) return 0.0f;
    const dtCrowdAgent& ag = *crowd_->getAgent(agent.crowdIndex_);
    if (IsPending(ag.targetState)) return GroundDistance(ToVec(ag.npos), agent.destination_);
    bool reachesEnd = false;
    const float nearPart = CornerDistance(ag, reachesEnd);
    if (reachesEnd) return nearPart;
    // The whole corridor's straight path: at most once per crowd update (the agent's own moves
    // and new destinations drop the cached value).
    if (agent.remainingStamp_ == steps_ + 1) return agent.remaining_;
    float corners[kMaxRemainingCorners * 3];
    int count = 0;
    mesh_->DetourQuery().findStraightPath(ag.npos, ag.corridor.getTarget(), ag.corridor.getPath(),
                                          ag.corridor.getPathCount(), corners, nullptr, nullptr,
                                          &count, kMaxRemainingCorners);
    agent.remaining_ = std::max(nearPart, PolylineLength(ToVec(ag.npos), corners, count));
    agent.remainingStamp_ = steps_ + 1;
    return agent.remaining_;
}

glm::vec3 Navigation::Velocity(const NavAgent& agent) const {
    return IsOnMesh(agent) ? ToVec(crowd_->getAgent(agent.crowdIndex_)->vel) : glm::vec3(0.0f);
}

std::uint32_t Navigation::AreaMaskUnder(const NavAgent& agent) const {
    if (!IsOnMesh(agent)) return 0;
    const dtPolyRef ref = crowd_->getAgent(agent.crowdIndex_)->corridor.getFirstPoly();
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh_->DetourMesh().getTileAndPolyByRef(ref, &tile, &poly))) return 0;
    return AreaBit(FromDetourArea(poly->getArea()));
}

}  // namespace platform
