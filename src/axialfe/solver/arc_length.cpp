/*
 * Solves an axial pile under a head load by arc-length continuation on a load factor.
 * solve_axial_pile_arc_length checks the input, computes section properties and node resistances
 * once, fills the per-node result fields and hands a spring model to ArcLengthRun. run sizes the
 * first arc from a linear solve, then repeats steps: a tangent predictor and spherical corrector
 * iterations. An accepted step saves its state into the *_acc_ copies; a rejected one returns to
 * them with half the arc. After each step the state is recorded and checked against the final
 * tolerance, the step budget and the displacement limit.
 */
#include "axialfe/solver/arc_length.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "axialfe/solver/bar_kernels.h"
#include "axialfe/solver/progress_lines.h"
#include "engine/axial_run.h"
#include "engine/capacity_profile.h"
#include "lateralfe/beam/fe_helpers.h"
#include "model/limits.h"
#include "model/section_geometry.h"

namespace borvane::axialfe {

namespace {

// An iteration has converged when |R| / |F| is at most this (fixed; the final tolerance is separate).
constexpr double kEquilibriumTolerance = 1e-6;
// Beyond this load factor the next arc length is extrapolated linearly towards LF = 1.
constexpr double kExtrapolationLoadFactor = 0.85;
// The largest arc length as a multiple of the first.
constexpr double kMaxArcLengthFactor = 10.0;

bool finite_positive(double v) { return std::isfinite(v) && v > 0.0; }

bool all_finite(std::span<const double> v) {
  return std::all_of(v.begin(), v.end(), [](double x) { return std::isfinite(x); });
}

double dot(std::span<const double> a, std::span<const double> b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

double max_abs(std::span<const double> v) {
  double m = 0.0;
  for (const double x : v) m = std::max(m, std::abs(x));
  return m;
}

bool input_is_valid(const AxialPileInput& in) {
  if (!model::is_valid_element_count(in.element_count)) return false;
  if (!finite_positive(in.length) || !finite_positive(in.diameter) ||
      !finite_positive(in.youngs_modulus)) {
    return false;
  }
  // A zero head load is refused because the load vector would be zero, the linear solve would give
  // no displacement and no first arc length could be set.
  if (!std::isfinite(in.head_load) || in.head_load == 0.0) return false;
  if (in.layers == nullptr || in.layers->layer_count < 1) return false;
  return engine::section_and_layers_are_valid(in.section, *in.layers);
}

// A final tolerance of 0 is allowed (only an exact balance converges). An iteration limit below 1
// is allowed too and makes run accept each step without iterating. A step budget below 1 stops the
// solve after the node resistances.
bool controls_are_valid(const ArcLengthControls& c) {
  return finite_positive(c.initial_step_fraction) && c.final_tolerance >= 0.0 &&
         c.final_tolerance < 1.0 && !std::isnan(c.displacement_limit) &&
         c.iteration_limit <= kMaxIterationLimit && c.step_budget <= kMaxStepBudget;
}

// The working state of one run.
class ArcLengthRun {
 public:
  // m_ is the node count N+1. f_ is the reference load vector: the head load at node 0 only,
  // scaled during the run by lf_.
  ArcLengthRun(const SpringModel& springs, std::vector<double> ea, double length, double head_load,
               ArcLengthResult& out, std::ostream* progress)
      : springs_(springs), ea_(std::move(ea)), length_(length), head_load_(head_load), out_(out),
        progress_(progress), n_(springs.element_count), m_(static_cast<std::size_t>(n_) + 1),
        kt_(n_), ks_(n_), factor_(n_), f_(m_, 0.0), u_(m_, 0.0), du_step_(m_, 0.0),
        du_prev_(m_, 0.0), du_f_(m_, 0.0), du_r_(m_, 0.0), r_(m_, 0.0), r_int_(m_, 0.0),
        u_acc_(m_, 0.0), du_acc_(m_, 0.0), r_int_acc_(m_, 0.0), v_(m_, 0.0) {
    f_[0] = head_load_;
  }

  void run(const ArcLengthControls& controls);

 private:
  // Spring update at u and assembly of Kt (and Ks when wanted); false when a stiffness is not finite.
  bool update_springs(bool secant_too);
  // Factor Kt; false on a zero or non-finite pivot.
  bool factor_tangent() { return lateralfe::factor_profile_ldlt(kt_, factor_); }
  bool solve(std::span<const double> b, std::span<double> x) {
    return lateralfe::solve_profile_factored(factor_, b, x);
  }
  // One step s: iterations until acceptance or rejection; returns the step's status.
  ArcLengthStatus step(std::int32_t s, std::int32_t iteration_limit);
  void restore(bool with_internal_forces);
  void record_step(std::int32_t s);
  void write_line(std::int32_t s, std::int32_t i, double ratio) const {
    if (progress_ == nullptr) return;
    *progress_ << progress_line(s, i, ratio, lf_, u_[0], r_int_[0], arc_) << '\n';
  }

  const SpringModel& springs_;
  const std::vector<double> ea_;
  const double length_;
  const double head_load_;
  ArcLengthResult& out_;
  std::ostream* progress_;
  const std::int32_t n_;
  const std::size_t m_;

  SpringStiffness stiffness_;
  BarMatrix kt_;
  BarMatrix ks_;
  BarMatrix factor_;
  // u_ holds the current displacements and du_step_ the increment of the step in progress.
  // du_prev_ is the last increment, which orients the predictor. du_f_ and du_r_ are the solutions
  // for the load vector and for the residual r_, and r_int_ holds the internal forces Ks·u.
  std::vector<double> f_, u_, du_step_, du_prev_, du_f_, du_r_, r_, r_int_;
  // The last accepted state, which restore returns to; before any acceptance it is all zero.
  std::vector<double> u_acc_, du_acc_, r_int_acc_;
  std::vector<double> v_;  // corrector: the step's increment so far plus the residual correction
  // lf_ is the current load factor and lf_acc_ the accepted one. arc_ is the current arc length,
  // capped at arc_max_.
  double lf_ = 0.0;
  double lf_acc_ = 0.0;
  double arc_ = 0.0;
  double arc_max_ = 0.0;
};

// Both matrix builds always run, because the secant result is combined with ok after the tangent
// build. Ks is built only when internal forces are needed, since the first linear solve needs Kt
// alone.
bool ArcLengthRun::update_springs(bool secant_too) {
  if (!compute_tz_qw_spring_stiffness(springs_, u_, stiffness_)) return false;
  if (!all_finite(stiffness_.tangent) || !all_finite(stiffness_.secant) ||
      !std::isfinite(stiffness_.toe_tangent) || !std::isfinite(stiffness_.toe_secant)) {
    return false;
  }
  bool ok = build_bar_stiffness_matrix(ea_, stiffness_.tangent, stiffness_.toe_tangent, length_,
                                       n_, kt_);
  if (secant_too) {
    ok = build_bar_stiffness_matrix(ea_, stiffness_.secant, stiffness_.toe_secant, length_, n_,
                                    ks_) && ok;
  }
  return ok;
}

// Halving the arc and returning du_prev_ to the accepted increment makes the retried predictor
// start from the accepted state in the accepted direction.
void ArcLengthRun::restore(bool with_internal_forces) {
  arc_ /= 2.0;
  lf_ = lf_acc_;
  u_ = u_acc_;
  du_prev_ = du_acc_;
  if (with_internal_forces) r_int_ = r_int_acc_;
}

ArcLengthStatus ArcLengthRun::step(std::int32_t s, std::int32_t iteration_limit) {
  for (std::int32_t i = 1;; ++i) {
    std::fill(du_r_.begin(), du_r_.end(), 0.0);
    // Kt is factored again each iteration because update_springs rebuilt it at the new u_.
    if (!factor_tangent() || !solve(f_, du_f_)) return ArcLengthStatus::not_converged;
    double dlf = 0.0;
    if (i == 1) {
      // Predictor: along the tangent, in the direction of the previous increment.
      std::fill(du_step_.begin(), du_step_.end(), 0.0);
      // Before any step du_prev_ is zero, so sigma is +1. Later a tangent solution pointing
      // against the last increment lowers the load factor instead of raising it.
      const double sigma = dot(du_prev_, du_f_) < 0.0 ? -1.0 : 1.0;
      // For example, an arc of 0.01 and |du_f| = 0.05 give dlf = 0.2.
      dlf = sigma * arc_ / lateralfe::euclidean_norm(du_f_);
    } else {
      // Corrector: the load-factor change that keeps the step's increment on the sphere of radius
      // ArcL, choosing the root whose increment stays closest to the increment so far.
      if (!solve(r_, du_r_)) return ArcLengthStatus::not_converged;
      std::vector<double>& v = v_;
      for (std::size_t j = 0; j < m_; ++j) v[j] = du_step_[j] + du_r_[j];
      const double a = dot(du_f_, du_f_);
      const double b = 2.0 * dot(v, du_f_);
      // The coefficients come from |v + dlf·du_f|² = arc², the sphere condition on the step's
      // total increment.
      const double c = dot(v, v) - arc_ * arc_;
      lateralfe::QuadraticRoots roots;
      lateralfe::solve_quadratic(a, b, c, roots);
      // Flag 2 ends the step as no_root and flag 1 gives one root. Otherwise choose_corrector_root
      // picks between the two.
      if (roots.flag == 2) return ArcLengthStatus::no_root;
      if (roots.flag == 1) {
        dlf = roots.x1;
      } else {
        dlf = choose_corrector_root(roots.x1, roots.x2, dot(du_step_, v), dot(du_step_, du_f_));
      }
    }
    if (!std::isfinite(dlf)) return ArcLengthStatus::not_converged;

    lf_ += dlf;
    for (std::size_t j = 0; j < m_; ++j) {
      const double du = dlf * du_f_[j] + du_r_[j];
      u_[j] += du;
      du_step_[j] += du;
    }
    du_prev_ = du_step_;
    if (!std::isfinite(lf_) || !all_finite(u_)) return ArcLengthStatus::not_converged;
    if (!update_springs(true)) return ArcLengthStatus::not_converged;
    double ratio = 0.0;
    // The internal forces come from the secant matrix times u_, and the residual ratio compares
    // them with lf_·f_.
    if (!multiply_bar_stiffness(ks_, u_, r_int_, n_) ||
        !compute_residual_ratio_bar(n_, r_int_, f_, r_, lf_, ratio) || !all_finite(r_int_)) {
      return ArcLengthStatus::not_converged;
    }
    write_line(s, i, ratio);

    if (ratio <= kEquilibriumTolerance) {
      // An equilibrium point beyond the full load is not accepted: run restores the last accepted
      // state and retries with half the arc.
      if (lf_ > 1.0) return ArcLengthStatus::overshoot;
      if (lf_ <= kExtrapolationLoadFactor) {
        // The growth factor sqrt(2 / i) is taken in single precision, as the method was tuned.
        const float growth = std::sqrt(float(2) / static_cast<float>(i));
        arc_ = std::min(arc_ * static_cast<double>(growth), arc_max_);
      } else {
        // For example, a step from lf 0.85 to 0.95 on an arc of 0.02 gives 0.05·0.02/0.1 = 0.01.
        // When the load factor did not change, the quotient is not finite and only the caps apply.
        const double towards_one = std::abs((1.0 - lf_) * arc_ / (lf_ - lf_acc_));
        arc_ = std::isfinite(towards_one) ? std::min({towards_one, arc_, arc_max_})
                                          : std::min(arc_, arc_max_);
      }
      lf_acc_ = lf_;
      u_acc_ = u_;
      du_acc_ = du_step_;
      r_int_acc_ = r_int_;
      return ArcLengthStatus::accepted;
    }
    if (i >= iteration_limit) return ArcLengthStatus::not_converged;
  }
}

void ArcLengthRun::record_step(std::int32_t s) {
  // load_factor, head_displacement and axial_force grow by one entry per step. The displacement
  // and stiffness fields hold only the latest state.
  out_.load_factor.push_back(lf_);
  out_.head_displacement.push_back(u_[0]);
  std::vector<double> row(m_, 0.0);
  // The axial force row belongs to the load actually reached, lf_ times the head load.
  const bool ok = compute_axial_force_from_springs(n_, u_, stiffness_.secant, stiffness_.toe_secant,
                                                   lf_ * head_load_, row, out_.shaft_spring_force,
                                                   out_.toe_force);
  (void)ok;  // sizes are the run's own
  out_.axial_force.push_back(std::move(row));
  out_.displacement = u_;
  out_.secant_stiffness = stiffness_.secant;
  out_.toe_secant_stiffness = stiffness_.toe_secant;
  out_.steps_taken = s;
}

void ArcLengthRun::run(const ArcLengthControls& controls) {
  // Linear response to the full head load sets the first arc length.
  if (!update_springs(false) || !factor_tangent() || !solve(f_, du_f_)) {
    out_.status = ArcLengthStatus::budget_used;
    return;
  }
  const double linear = lateralfe::euclidean_norm(du_f_);
  // For example, a step fraction of 0.1 and a linear displacement norm of 0.02 give a first arc of
  // 0.002 and a largest arc of 0.02.
  arc_ = controls.initial_step_fraction * linear;
  arc_max_ = kMaxArcLengthFactor * arc_;
  if (!finite_positive(linear) || !finite_positive(arc_) || !std::isfinite(arc_max_)) {
    std::fill(du_f_.begin(), du_f_.end(), 0.0);
    out_.status = ArcLengthStatus::budget_used;
    return;
  }
  if (progress_ != nullptr) *progress_ << ' ' << kProgressHeader << '\n';

  const double f_norm = lateralfe::euclidean_norm(f_);
  for (std::int32_t s = 1;; ++s) {
    ArcLengthStatus status = ArcLengthStatus::accepted;
    // With an iteration limit below 1 no iteration runs, so the step counts as accepted and only
    // the initial state is recorded.
    if (controls.iteration_limit >= 1) status = step(s, controls.iteration_limit);
    const bool rejected = status != ArcLengthStatus::accepted;
    if (rejected) {
      // The overshoot restores the internal forces too, so that the final test judges the state
      // that is reported.
      restore(true);
      // Springs of the restored state, so that the recorded row and forces belong to it.
      if (!update_springs(true)) {
        // The restored state is an accepted one (or zero), whose springs were finite.
        out_.status = ArcLengthStatus::budget_used;
        return;
      }
    }
    record_step(s);

    std::vector<double> diff(m_);
    // f_ is the unscaled load, so this test passes only when the internal forces balance the full
    // head load, that is, when lf_ has reached about 1.
    for (std::size_t j = 0; j < m_; ++j) diff[j] = f_[j] - r_int_[j];
    const double final_ratio = lateralfe::norm_ratio(lateralfe::euclidean_norm(diff), f_norm);
    if (final_ratio <= controls.final_tolerance) {
      out_.status = ArcLengthStatus::converged;
      // The spring and toe forces are recomputed for the full head load; the row itself is not
      // stored.
      std::vector<double> row(m_, 0.0);
      const bool ok = compute_axial_force_from_springs(n_, u_, stiffness_.secant,
                                                       stiffness_.toe_secant, head_load_, row,
                                                       out_.shaft_spring_force, out_.toe_force);
      (void)ok;
      return;
    }
    if (s >= controls.step_budget) {
      out_.status = ArcLengthStatus::budget_used;
      return;
    }
    // A NaN limit is refused earlier; an infinite limit never stops the run.
    if (max_abs(u_) >= controls.displacement_limit) {
      out_.status = ArcLengthStatus::displacement_limit;
      return;
    }
    if (!rejected && !update_springs(false)) {
      out_.status = ArcLengthStatus::budget_used;
      return;
    }
  }
}

// Gives every per-node field m zero entries and empties the step histories, so that a refused call
// still returns arrays of the expected size. m is 0 when the element count is invalid.
void zero_result(ArcLengthResult& out, std::size_t m) {
  out.steps_taken = 0;
  out.effective_vertical_stress.assign(m, 0.0);
  out.unit_shaft_resistance.assign(m, 0.0);
  out.toe_unit_end_bearing = 0.0;
  out.axial_rigidity.assign(m, 0.0);
  out.displacement.assign(m, 0.0);
  out.shaft_spring_force.assign(m, 0.0);
  out.toe_force = 0.0;
  out.secant_stiffness.assign(m, 0.0);
  out.toe_secant_stiffness = 0.0;
  out.load_factor.clear();
  out.head_displacement.clear();
  out.axial_force.clear();
}

}  // namespace

// d is du_step·(v + r·du_f), the projection of each candidate's new increment on the increment so
// far; the larger one keeps the path from turning back. For example, du·v = 1, du·du_f = 2 and
// roots 0.1 and −0.3 give d1 = 1.2 and d2 = 0.4, so 0.1 is chosen.
double choose_corrector_root(double r1, double r2, double du_dot_v, double du_dot_duf) {
  const double d1 = du_dot_v + r1 * du_dot_duf;
  const double d2 = du_dot_v + r2 * du_dot_duf;
  return d1 > d2 ? r1 : r2;
}

ArcLengthResult solve_axial_pile_arc_length(const AxialPileInput& in,
                                            const ArcLengthControls& controls,
                                            std::ostream* progress) {
  ArcLengthResult out;
  // The status stays refused until the input, the controls, the section and the resistances have
  // all passed.
  out.status = ArcLengthStatus::refused;
  const std::size_t m = model::is_valid_element_count(in.element_count)
                            ? static_cast<std::size_t>(model::node_count(in.element_count))
                            : 0;
  zero_result(out, m);
  if (!input_is_valid(in) || !controls_are_valid(controls)) return out;

  // Section properties and node resistances, once per call.
  model::SectionProperties section;
  engine::NodeResistances nodes;
  if (!model::compute_section_properties(in.section.type, in.section.dims, section) ||
      engine::compute_node_resistances(in.element_count, in.section, in.length, *in.layers,
                                       nodes) != engine::Status::kOk) {
    return out;
  }
  // The axial rigidity uses the section's net area and is the same for every node.
  const double ea = section.net_area * in.youngs_modulus;
  bool resistances_finite = std::isfinite(nodes.toe_unit_end_bearing) &&
                            std::isfinite(nodes.gross_area) && finite_positive(ea) &&
                            std::isfinite(section.perimeter);
  for (std::size_t j = 0; j < m; ++j) {
    resistances_finite = resistances_finite && std::isfinite(nodes.unit_shaft_resistance[j]) &&
                         std::isfinite(nodes.nodes[j].effective_stress) &&
                         std::isfinite(nodes.nodes[j].tributary_length);
  }
  if (!resistances_finite) return out;

  for (std::size_t j = 0; j < m; ++j) {
    out.effective_vertical_stress[j] = nodes.nodes[j].effective_stress;
    out.unit_shaft_resistance[j] = nodes.unit_shaft_resistance[j];
  }
  out.toe_unit_end_bearing = nodes.toe_unit_end_bearing;
  out.axial_rigidity.assign(m, ea);
  // From here the per-node input fields are filled, so even a zero step budget returns them with
  // status nothing_done.
  out.status = ArcLengthStatus::nothing_done;
  if (controls.step_budget < 1) return out;

  const SpringModel springs =
      make_spring_model(nodes, in.element_count, in.diameter, section.perimeter);
  ArcLengthRun run(springs, out.axial_rigidity, in.length, in.head_load, out, progress);
  run.run(controls);
  return out;
}

}  // namespace borvane::axialfe
