#include "view3d/profile_loops.h"

#include <algorithm>
#include <map>
#include <utility>

namespace tv {

namespace {

constexpr int kAlongAxis = -1;

double radiusOf(const TProfilePoint& p, Axis axis) {
    return axis == Axis::Y ? p.x : p.y;
}

double heightOf(const TProfilePoint& p, Axis axis) {
    return axis == Axis::Y ? p.y : p.x;
}

// The open chains as edges between their end points, with the pieces of axis added.
class ChainGraph {
  public:
    struct Edge {
        int from = 0;
        int to = 0;
        int chain = kAlongAxis;  // index among the chains, or a piece of the axis
        bool gone = false;       // dangling, or taken into a path
    };

    int node(const TProfilePoint& p) {
        const auto [at, added] = ids_.try_emplace({p.x, p.y}, static_cast<int>(points_.size()));
        if (added) {
            points_.push_back(p);
            edges_at_.emplace_back();
        }
        return at->second;
    }

    void addEdge(int from, int to, int chain) {
        edges_at_[from].push_back(static_cast<int>(edges_.size()));
        edges_at_[to].push_back(static_cast<int>(edges_.size()));
        edges_.push_back({from, to, chain});
    }

    // Joins the ends that stop on the axis in pairs along it, an odd number of chain ends
    // at a point counting as one end.
    void closeAlongAxis(Axis axis) {
        std::vector<int> ends;
        for (int n = 0; n < static_cast<int>(points_.size()); ++n) {
            if (radiusOf(points_[n], axis) == 0.0 && degree(n) % 2 == 1) {
                ends.push_back(n);
            }
        }
        std::sort(ends.begin(), ends.end(), [&](int a, int b) {
            return heightOf(points_[a], axis) < heightOf(points_[b], axis);
        });
        for (size_t i = 0; i + 1 < ends.size(); i += 2) {
            addEdge(ends[i], ends[i + 1], kAlongAxis);
        }
    }

    // Drops, again and again, the edges that end at a point no other edge reaches.
    void dropDangling() {
        std::vector<int> loose;
        for (int n = 0; n < static_cast<int>(points_.size()); ++n) {
            if (degree(n) == 1) {
                loose.push_back(n);
            }
        }
        while (!loose.empty()) {
            const int n = loose.back();
            loose.pop_back();
            const int e = nextEdge(n);
            if (e < 0) {
                continue;
            }
            edges_[e].gone = true;
            dropped_.push_back(edges_[e].chain);
            const int other = otherEnd(e, n);
            if (degree(other) == 1) {
                loose.push_back(other);
            }
        }
    }

    // Walks from an edge that is left from point to point until it comes back; the edges
    // walked, in order, each with the point it was entered from. Empty when none is left.
    std::vector<std::pair<int, int>> walk(bool& closed) {
        std::vector<std::pair<int, int>> trail;
        const auto first =
            std::find_if(edges_.begin(), edges_.end(), [](const Edge& e) { return !e.gone; });
        if (first == edges_.end()) {
            return trail;
        }
        const int start = first->from;
        int at = start;
        for (int e = static_cast<int>(first - edges_.begin()); e >= 0; e = nextEdge(at)) {
            edges_[e].gone = true;
            trail.emplace_back(e, at);
            at = otherEnd(e, at);
            if (at == start) {
                break;
            }
        }
        closed = at == start;
        return trail;
    }

    const Edge& edge(int e) const { return edges_[e]; }
    const TProfilePoint& point(int n) const { return points_[n]; }
    const std::vector<int>& dropped() const { return dropped_; }

  private:
    int otherEnd(int e, int n) const { return edges_[e].from == n ? edges_[e].to : edges_[e].from; }

    int degree(int n) const {
        return static_cast<int>(std::count_if(edges_at_[n].begin(), edges_at_[n].end(),
                                              [&](int e) { return !edges_[e].gone; }));
    }

    int nextEdge(int n) const {
        for (const int e : edges_at_[n]) {
            if (!edges_[e].gone) {
                return e;
            }
        }
        return -1;
    }

    std::map<std::pair<double, double>, int> ids_;
    std::vector<TProfilePoint> points_;
    std::vector<std::vector<int>> edges_at_;
    std::vector<Edge> edges_;
    std::vector<int> dropped_;  // the chains of the dangling edges
};

// The points of a walk, each edge's chain run from the point it was entered from.
std::vector<TProfilePoint> pathOf(const ChainGraph& graph, const std::vector<ProfileChain>& chains,
                                  const std::vector<std::pair<int, int>>& trail) {
    std::vector<TProfilePoint> path;
    for (const auto& [e, from] : trail) {
        const ChainGraph::Edge& edge = graph.edge(e);
        const int to = edge.from == from ? edge.to : edge.from;
        std::vector<TProfilePoint> piece = {graph.point(from), graph.point(to)};
        if (edge.chain != kAlongAxis) {
            piece = chains[edge.chain].points;
            if (edge.from != from) {
                std::reverse(piece.begin(), piece.end());
            }
        }
        path.insert(path.end(), piece.begin(), piece.end() - 1);
    }
    return path;
}

}  // namespace

ProfileLoops findLoops(const ProfileModel& profile, Axis axis) {
    ProfileLoops loops;
    std::vector<ProfileChain> chains = chainProfile(profile, axis);
    ChainGraph graph;
    for (int c = 0; c < static_cast<int>(chains.size()); ++c) {
        const ProfileChain& chain = chains[c];
        if (chain.closed) {
            loops.paths.emplace_back(chain.points.begin(), chain.points.end() - 1);
            continue;
        }
        graph.addEdge(graph.node(chain.points.front()), graph.node(chain.points.back()), c);
    }
    graph.closeAlongAxis(axis);
    graph.dropDangling();
    std::vector<int> left_over = graph.dropped();
    bool closed = false;
    for (auto trail = graph.walk(closed); !trail.empty(); trail = graph.walk(closed)) {
        if (closed) {
            loops.paths.push_back(pathOf(graph, chains, trail));
            continue;
        }
        for (const auto& step : trail) {
            left_over.push_back(graph.edge(step.first).chain);
        }
    }
    std::sort(left_over.begin(), left_over.end());
    for (const int c : left_over) {
        if (c != kAlongAxis) {
            loops.left_over.push_back(std::move(chains[c]));
        }
    }
    return loops;
}

}  // namespace tv
