#pragma once

#include <optional>

#include "engine/settlement.h"

// Kulhawy and Carter (1992): closed-form elastic and slip solutions of a rock socket, with a
// plunging phase at the ultimate capacity.
namespace borvane::engine {

// The socket as the closed-form solutions see it.
struct SocketModel {
  double pile_modulus = 0.0;   // E_p, kPa
  double pile_poisson = 0.2;   // nu_c of the concrete
  double rock_modulus = 0.0;   // average rock-mass modulus along the pile, kPa
  double rock_poisson = 0.0;   // average Poisson's ratio along the pile
  double base_modulus = 0.0;   // E_b, rock-mass modulus at the toe, kPa
  double base_poisson = 0.0;   // nu_b
  double cohesion = 0.0;       // c_j of the rock-shaft interface, kPa
  double friction = 0.0;       // phi_j, degrees
  double dilation = 0.0;       // psi_j, degrees
  double socket_length = 0.0;  // L_s, m
  double diameter = 0.0;       // D, m
};

// The socket of a run: the rock averaged along the pile, the interface strengths from the layers
// (rock_mass_default 1) or the options, and the socket below the null layers. Empty when the rock
// averages or the interface defaults are not valid (no rock above the toe).
std::optional<SocketModel> build_socket_model(const SettlementInput& in,
                                              const KulhawyCarterOptions& options);

// True when both solutions are defined: D > 0, E_p > 0, average and base moduli > 0,
// tan phi_j > 0, tan psi_j > 0 and zeta = ln(5 L_s (1 - nu) / D) > 0.
bool socket_model_defined(const SocketModel& m);

// Compliance C_e of the elastic solution (dimensionless); 0 when the model is not defined.
double compute_elastic_compliance(const SocketModel& m);

// Elastic head load Q_e(w) = G D w / (2 C_e) (kN) at socket-top displacement w (m), with
// G = E / (2 (1 + nu)); 0 when the model is not defined.
double compute_elastic_head_load(double w, const SocketModel& m);

// Slip-phase head load Q_s(w) (kN) at socket-top displacement w (m): the interface slips with
// dilation; 0 when the model is not defined.
double compute_socket_slip_load(double w, const SocketModel& m);

}  // namespace borvane::engine
