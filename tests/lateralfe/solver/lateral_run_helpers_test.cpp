#include <gtest/gtest.h>

#include <vector>

#include "lateralfe/solver/lateral_run.h"

namespace borvane::lateralfe {
namespace {

TEST(MapLayerValuesToNodes, SegmentsBoundariesAndSoftening) {
  // n 4, L 8: nodes at 0, 2, 4, 6, 8. Segments 4 m (1e5) and 2 m (2e5): node 3 at 4 m lies on the
  // boundary and takes the lower segment; node 4 at 6 m is the second segment's lower end; the
  // toe takes the node above. E I = 3e5 where no segment reaches (none here but node 5's own).
  const std::vector<double> lengths{4.0, 2.0}, values{1e5, 2e5}, still(10, 0.0);
  std::vector<double> ei(5, -1.0);
  map_layer_values_to_nodes(4, 8.0, 1.0, 3e5, 0, 2, lengths, values, still, ei);
  EXPECT_EQ(ei, (std::vector<double>{1e5, 1e5, 2e5, 2e5, 2e5}));

  // Segments shorter than the pile: uncovered nodes take E I.
  map_layer_values_to_nodes(4, 8.0, 1.0, 3e5, 0, 1, std::vector<double>{2.0},
                            std::vector<double>{1e5}, still, ei);
  EXPECT_EQ(ei, (std::vector<double>{1e5, 1e5, 3e5, 3e5, 3e5}));

  // Plastic moments: element e gets min(E I, M_p / kappa), kappa = |6 y_e/h^2 + 4 t_e/h
  // - 6 y_e+1/h^2 + 2 t_e+1/h|. h 2; element 1 with y1 = 0.02: kappa = 6 0.02 / 4 = 0.03,
  // M_p / kappa = 600 / 0.03 = 2e4 < E I; element 2 straight (kappa 0): E I.
  std::vector<double> u(10, 0.0);
  u[0] = 0.02;
  map_layer_values_to_nodes(4, 8.0, 1.0, 3e5, 1, 1, std::vector<double>{8.0},
                            std::vector<double>{600.0}, u, ei);
  EXPECT_NEAR(ei[0], 2e4, 1e-9);
  EXPECT_EQ(ei[1], 3e5);
  EXPECT_EQ(ei[4], ei[3]);
}

TEST(ComputeSpringLimits, MovementForcesAtTheNamedNodes) {
  // n 4, L 8 (h 2): head and toe carry half an element. k 1000, p_u 50, movement 30 mm.
  const std::vector<double> k(5, 1000.0), pu(5, 50.0);
  std::vector<double> s(5, 0.0);
  s[0] = 30.0;
  s[2] = 30.0;
  s[3] = -80.0;
  s[4] = 30.0;
  std::vector<double> u(10, 0.0);
  u[4] = 0.01;  // node 3 already moved 10 mm: 0.01 k + p_u = 60 > 0.03 k = 30
  const std::vector<LateralLoadRow> rows = {
      {1, 0, 0, 0}, {3, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0}, {5, 0, 0, 0}, {6, 0, 0, 0}, {0, 0, 0, 0}};
  std::vector<double> load(10, 99.0);
  compute_spring_limits(4, 8.0, k, pu, s, u, load, rows);
  // Node 1 (half element, 1 m): min(0.03 1000, 0 + 50) = 30. Node 3 (2 m): min(30, 60) = 30 -> 60.
  // Node 4: a negative movement is not bounded: 2 x (-80). Toe: 1 m x min(30, 50).
  EXPECT_EQ(load, (std::vector<double>{30, 0, 0, 0, 60, 0, -160, 0, 30, 0}));
  // The bound: at rest a movement of 100 mm on node 3 gives 2 x (0 + p_u).
  s[2] = 100.0;
  compute_spring_limits(4, 8.0, k, pu, s, std::vector<double>(10, 0.0), load, rows);
  EXPECT_EQ(load[4], 100.0);
}

}  // namespace
}  // namespace borvane::lateralfe
