/*
 * Solves a laterally loaded pile as a beam on nonlinear p-y springs. Input is checked first, and
 * input that fails is refused with every output zeroed. LoadStepper then runs outer iterations on
 * the soil-movement forces. Each outer iteration takes arc-length load steps, and each step runs
 * full Newton iterations that re-evaluate the springs and refactor the tangent matrix. The
 * stepper's vectors carry the displacement state across steps, together with a saved copy of the
 * last accepted step that rejected steps roll back to. Springs must be evaluated before each
 * factorisation, because the tangent matrix is built from the node stiffnesses and springs they
 * write.
 */
#include "lateralfe/solver/lateral_run.h"

#include <algorithm>
#include <cmath>

#include "lateralfe/beam/beam_kernels.h"
#include "lateralfe/beam/fe_helpers.h"
#include "lateralfe/pylaws/py_curves.h"
#include "lateralfe/solver/py_springs.h"

namespace borvane::lateralfe {

namespace {

using Vec = std::vector<double>;

// The equilibrium test of an iteration: a fixed residual ratio, independent of the tolerance that
// judges the full load and the soil movement.
constexpr double kEquilibriumRatio = 1e-6;

bool finite(double v) { return std::isfinite(v); }
bool positive_finite(double v) { return v > 0.0 && std::isfinite(v); }

// Iterates over a's length, so b must be at least as long as a.
double dot(const Vec& a, const Vec& b) {
  double s = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) s += a[i] * b[i];
  return s;
}

double norm(const Vec& v) { return euclidean_norm(v); }

// Gives 0 for an empty span. It is used on bending moments and on the whole unknown vector, where
// rotations count alongside deflections.
double max_abs(std::span<const double> v) {
  double m = 0.0;
  for (const double e : v) m = std::max(m, std::abs(e));
  return m;
}

void zero(Vec& v) { std::fill(v.begin(), v.end(), 0.0); }

bool valid_input(const LateralRunInput& in) {
  const auto& l = in.layers;
  if (!model::is_valid_element_count(in.element_count)) return false;
  // The step outputs are sized by max_load_steps, so this bound also limits their allocation.
  if (in.max_load_steps > kMaxLateralLoadSteps) return false;
  if (!positive_finite(in.pile_length) || !positive_finite(in.pile_diameter) ||
      !positive_finite(in.youngs_modulus * in.inertia) || !finite(in.youngs_modulus) ||
      !finite(in.inertia)) {
    return false;
  }
  if (in.segment_count < 0 || in.segment_count > model::kStiffnessSegments ||
      in.segment_length.size() < static_cast<std::size_t>(in.segment_count) ||
      in.segment_ei.size() < static_cast<std::size_t>(in.segment_count)) {
    return false;
  }
  for (std::int32_t s = 0; s < in.segment_count; ++s) {
    if (!positive_finite(in.segment_length[s]) || !positive_finite(in.segment_ei[s])) return false;
  }
  if (l.layer_count < 1 || l.layer_count > model::kMaxLayers) return false;
  if (in.rows.size() > static_cast<std::size_t>(model::kMaxNodes)) return false;
  for (const double v : {in.convergence_tolerance, in.max_head_displacement, in.initial_load_step,
                         in.batter_angle, in.surface_angle, in.rotational_spring,
                         in.head_horizontal_force, in.head_moment}) {
    if (!finite(v)) return false;
  }
  for (std::int32_t k = 0; k < l.layer_count; ++k) {
    if (!finite(l.thickness[k]) || !finite(in.p_multiplier[k])) return false;
    for (const double p : l.params[k]) {
      if (!finite(p)) return false;
    }
  }
  for (const auto& r : in.rows) {
    if (!finite(r.shear) || !finite(r.moment) || !finite(r.displacement_mm)) return false;
  }
  return true;
}

// Sizes every output for the run and sets it to zero.
void clear_result(LateralRunResult& out, std::int32_t nodes, std::int32_t steps) {
  // Negative counts become empty vectors rather than wrapping to a huge size_t.
  const auto node_count = static_cast<std::size_t>(std::max(nodes, 0));
  const auto step_count = static_cast<std::size_t>(std::max(steps, 0));
  for (Vec* v : {&out.deflection, &out.rotation, &out.bending_moment, &out.shear_force,
                 &out.soil_reaction, &out.secant_spring, &out.node_ei}) {
    v->assign(node_count, 0.0);
  }
  for (Vec* v : {&out.step_load_factor, &out.step_head_deflection, &out.step_head_rotation,
                 &out.step_max_moment}) {
    v->assign(step_count, 0.0);
  }
  out.last_step = 0;
  out.accepted_load_factor = 0.0;
}

void clear_py_nodes(PyNodeTable& t, std::int32_t nodes) {
  const auto count = static_cast<std::size_t>(std::max(nodes, 0));
  t.node_count = std::max(nodes, 0);
  for (Vec* v : {&t.py_depth, &t.ultimate_resistance, &t.residual_resistance,
                 &t.reference_deflection, &t.effective_stress}) {
    v->assign(count, 0.0);
  }
  t.params.assign(count, {});
}

// Sizes the outputs only from values that are safe to size by: an invalid element count gives
// empty node vectors, and max_load_steps of 20000 gives empty step vectors.
void refuse(const LateralRunInput& in, LateralRunResult& out) {
  const std::int32_t nodes =
      model::is_valid_element_count(in.element_count) ? model::node_count(in.element_count) : 0;
  const std::int32_t steps = in.max_load_steps <= kMaxLateralLoadSteps ? in.max_load_steps : 0;
  clear_result(out, nodes, steps);
  clear_py_nodes(out.py_nodes, nodes);
  out.status = LateralRunStatus::refused;
}

// The state of one call; vectors of the 2n + 2 unknowns unless said otherwise.
class LoadStepper {
 public:
  LoadStepper(const LateralRunInput& in, LateralRunResult& out, const model::DebugSink& debug,
              const StepHook& hook)
      : in_(in), out_(out), debug_(debug), hook_(hook), n_(in.element_count), m_(2 * n_ + 2),
        nodes_(n_ + 1) {
    for (Vec* v : {&u_, &du_, &du_last_, &f_int_, &saved_u_, &saved_du_, &saved_f_int_, &f_ref_,
                   &r_, &f_, &du_t_, &du_r_, &x_, &u_rel_, &fs_old_, &fs_new_, &u_prev_, &scratch_}) {
      v->assign(static_cast<std::size_t>(m_), 0.0);
    }
    for (Vec* v : {&w_, &k_t_, &ks0_, &ei0_}) v->assign(static_cast<std::size_t>(nodes_), 0.0);
    std::fill(ei0_.begin(), ei0_.end(), in.youngs_modulus * in.inertia);
    setup_.element_count = n_;
    setup_.diameter = in.pile_diameter;
    setup_.length = in.pile_length;
    setup_.batter_angle = in.batter_angle;
    setup_.surface_angle = in.surface_angle;
    setup_.load_kind = in.static_load;
    setup_.head_horizontal_force = in.head_horizontal_force;
    setup_.p_multiplier = in.p_multiplier;
  }

  void run();

 private:
  enum class Outcome { none, no_root, accepted, overshoot, not_converged };

  bool outer_iteration(std::int32_t k);  // true: the driver returns
  void nodal_loads();
  void evaluate_springs();               // k_t, secant and node_ei at the current U
  [[nodiscard]] bool factor_tangent();   // builds K_T and factors it
  Outcome iterate(std::int32_t& j_done);
  void nodal_results();
  // w_ is the soil movement in mm and u_prev_ the displacements of the last full-load state.
  // u_prev_ is zero until the first outer iteration ends and is not reset between outer
  // iterations.
  void spring_limits(const Vec& k, Vec& load) {
    compute_spring_limits(n_, in_.pile_length, k, out_.py_nodes.ultimate_resistance, w_, u_prev_,
                          load, in_.rows);
  }

  const LateralRunInput& in_;
  LateralRunResult& out_;
  const model::DebugSink& debug_;
  const StepHook& hook_;
  const std::int32_t n_, m_, nodes_;
  PyCurveSetup setup_;

  // u_ is the total displacement and du_ its increment within the current step. du_last_ is the
  // direction used by the next predictor, and saved_* is the last accepted state. du_t_ and du_r_
  // are the solutions for the reference load and for the residual. x_ holds the soil movement in m
  // on the deflection entries, and u_rel_ is u_ - x_.
  Vec u_, du_, du_last_, f_int_, saved_u_, saved_du_, saved_f_int_, f_ref_, r_, f_, du_t_, du_r_, x_,
      u_rel_, fs_old_, fs_new_, u_prev_, scratch_;
  Vec w_, k_t_, ks0_, ei0_;  // per node
  BeamMatrix k_tangent_, k_secant_;
  ProfileMatrix factor_;
  // lambda_prev_ is the last accepted load factor and lambda_rec_ the one recorded for the step.
  // arc_max_ caps the arc at ten times the first arc.
  double lambda_ = 0.0, lambda_prev_ = 0.0, lambda_rec_ = 0.0, arc_ = 0.0, arc_max_ = 0.0,
         ratio_ = 0.0;
};

// Head force and moment go to unknowns 0 and 1. A row for node 1 sets only its soil movement, and
// rows are assigned rather than summed. The movement is converted to metres, so 25 mm becomes
// 0.025.
void LoadStepper::nodal_loads() {
  zero(f_);
  zero(w_);
  zero(x_);
  f_[0] = in_.head_horizontal_force;
  f_[1] = in_.head_moment;
  for (const auto& row : in_.rows) {
    if (row.node < 1 || row.node > nodes_) continue;
    const std::size_t i = static_cast<std::size_t>(row.node) - 1;
    w_[i] = row.displacement_mm;  // the last row naming a node wins, the head's included
    if (i > 0) {
      f_[2 * i] = row.shear;
      f_[2 * i + 1] = row.moment;
    }
  }
  for (std::int32_t i = 0; i < nodes_; ++i) {
    debug_.integer("i = ", i + 1);
    debug_.real("DLH = ", f_[2 * i]);
    debug_.real("DLM = ", f_[2 * i + 1]);
    x_[2 * i] = w_[i] * 0.001;
  }
}

// The springs respond to the pile displacement relative to the moving soil. The bending stiffness
// follows the total displacement, through the curvature, when stiffness_nonlinear is 1.
void LoadStepper::evaluate_springs() {
  for (std::int32_t i = 0; i < m_; ++i) u_rel_[i] = u_[i] - x_[i];
  compute_py_spring_stiffness(out_.py_nodes, in_.static_load, in_.cycle_count, in_.pile_diameter,
                              ei0_, u_rel_, k_t_, out_.secant_spring);
  map_layer_values_to_nodes(n_, in_.pile_length, in_.inertia, in_.youngs_modulus,
                            in_.stiffness_nonlinear, in_.segment_count, in_.segment_length,
                            in_.segment_ei, u_, out_.node_ei);
}

// Uses node_ei and k_t_ as evaluate_springs last left them. Returns false when the LDL^T
// factorisation fails.
bool LoadStepper::factor_tangent() {
  build_beam_stiffness_matrix(out_.node_ei, k_t_, in_.pile_length, n_, k_tangent_,
                              in_.head_connection, in_.rotational_spring);
  return factor_profile_ldlt(k_tangent_, factor_);
}

void LoadStepper::nodal_results() {
  compute_beam_nodal_results(n_, in_.pile_length, u_, w_, out_.secant_spring, out_.node_ei,
                             out_.deflection, out_.rotation, out_.bending_moment, out_.shear_force,
                             out_.soil_reaction);
}

// Equilibrium iterations of one load step from the current state; returns the outcome and the
// iteration it ended in.
LoadStepper::Outcome LoadStepper::iterate(std::int32_t& j_done) {
  const std::int32_t max_j = in_.max_iterations_per_step;
  // Factored once on entry and again after every iteration, which gives full Newton-Raphson
  // iterations.
  bool factored = factor_tangent();
  for (std::int32_t j = 1; j <= max_j; ++j) {
    j_done = j;
    zero(du_r_);
    // du_t_ = K_T^-1 f_ref is recomputed with each new factorisation.
    if (!factored || !solve_profile_factored(factor_, f_ref_, du_t_)) return Outcome::not_converged;
    double d_lambda = 0.0;
    // The predictor makes the displacement increment exactly arc_ long. It reverses the load when
    // the tangent turns against the previous increment, so the path can pass a limit point. A zero
    // du_t_ gives a non-finite factor, which the check below catches.
    if (j == 1) {
      zero(du_);
      const double s = dot(du_last_, du_t_) < 0.0 ? -1.0 : 1.0;
      d_lambda = s * arc_ / norm(du_t_);
    } else {
      // Corrector: solves |du + du_r + dλ du_t|^2 = arc^2 for dλ. This is a dλ^2 + b dλ + c = 0
      // with a = du_t·du_t, b = 2 (du + du_r)·du_t and c = |du + du_r|^2 - arc^2.
      if (!solve_profile_factored(factor_, r_, du_r_)) return Outcome::not_converged;
      for (std::int32_t i = 0; i < m_; ++i) scratch_[i] = du_[i] + du_r_[i];
      QuadraticRoots roots;
      solve_quadratic(dot(du_t_, du_t_), 2.0 * dot(scratch_, du_t_),
                      dot(scratch_, scratch_) - arc_ * arc_, roots);
      // Flag 2 ends the step as no_root, and flag 1 takes x3 as the only value.
      if (roots.flag == 2) return Outcome::no_root;
      if (roots.flag == 1) {
        d_lambda = roots.x3;
      } else {
        // The root whose increment keeps going the way the step went: the larger dot product of
        // the new increment with the old one (a tie takes the second).
        const double p = dot(du_, du_) + dot(du_, du_r_), q = dot(du_, du_t_);
        d_lambda = p + q * roots.x1 > p + q * roots.x2 ? roots.x1 : roots.x2;
      }
    }
    lambda_ += d_lambda;
    bool all_finite = finite(lambda_);
    for (std::int32_t i = 0; i < m_; ++i) {
      const double d = d_lambda * du_t_[i] + du_r_[i];
      u_[i] += d;
      du_[i] += d;
      all_finite = all_finite && finite(u_[i]);
    }
    // Updated every iteration, so the next step's predictor follows the last iteration's
    // increment. A rollback restores it from saved_du_.
    du_last_ = du_;
    if (!all_finite) return Outcome::not_converged;

    evaluate_springs();
    // The internal force is the secant matrix times u_. It is assembled from the springs just
    // evaluated at the new displacement, while the tangent is refactored for the next iteration.
    build_beam_stiffness_matrix(out_.node_ei, out_.secant_spring, in_.pile_length, n_, k_secant_,
                                in_.head_connection, in_.rotational_spring);
    factored = factor_tangent();
    multiply_beam_stiffness(k_secant_, u_, f_int_, n_);
    compute_residual_ratio_beam(n_, f_int_, f_ref_, r_, lambda_, ratio_);

    // A converged state beyond the full load is rejected. For example λ = 1.02 gives overshoot,
    // and the step is retried with half the arc.
    if (ratio_ <= kEquilibriumRatio) return lambda_ <= 1.0 ? Outcome::accepted : Outcome::overshoot;
  }
  return Outcome::not_converged;
}

bool LoadStepper::outer_iteration(std::int32_t k) {
  out_.status = LateralRunStatus::started;
  lambda_ = 0.0;
  // u_prev_, ks0_ and w_ are left alone, because they carry the soil-movement state between outer
  // iterations.
  for (Vec* v : {&u_, &du_, &du_last_, &f_int_, &saved_u_, &saved_du_, &saved_f_int_, &f_ref_, &r_,
                 &du_t_, &du_r_, &fs_old_, &fs_new_}) {
    zero(*v);
  }
  // Step outputs are cleared each time, so they describe the last outer iteration only.
  clear_result(out_, nodes_, in_.max_load_steps);
  if (build_py_curves(setup_, in_.layers, out_.py_nodes) != PyCurveStatus::ok) {
    refuse(in_, out_);
    return true;
  }
  nodal_loads();
  // In the first outer iteration ks0_ becomes the secant springs taken at the soil movement
  // itself. Later outer iterations keep the averaged springs set at the end of this function.
  if (k == 1) compute_py_spring_stiffness(out_.py_nodes, in_.static_load, in_.cycle_count,
                                          in_.pile_diameter, ei0_, x_, k_t_, ks0_);
  spring_limits(ks0_, fs_old_);
  // External loads and soil-movement forces are both scaled by the load factor.
  for (std::int32_t i = 0; i < m_; ++i) f_ref_[i] = f_[i] + fs_old_[i];
  const double f_ref_norm = norm(f_ref_);
  if (f_ref_norm == 0.0) {  // nothing loads the pile: it stays where it is
    out_.status = LateralRunStatus::settled;
    return true;
  }

  for (std::int32_t step = 1;; ++step) {
    evaluate_springs();
    // Since du_last_ is zero, the first predictor gives dλ = arc_ / |du_t| = initial_load_step.
    // With 0.1 the first predicted load factor is 0.1.
    if (step == 1) {
      lambda_prev_ = 0.0;
      if (!factor_tangent() || !solve_profile_factored(factor_, f_ref_, du_t_)) {
        // The unloaded pile cannot be solved (no soil holds it): no step can be taken.
        out_.status = LateralRunStatus::steps_used_up;
        return true;
      }
      arc_ = in_.initial_load_step * norm(du_t_);
      arc_max_ = 10.0 * arc_;
    }

    Outcome outcome = Outcome::none;
    std::int32_t j = 0;
    // With no iterations allowed, each step records the unchanged state until the steps run out or
    // the full-load test passes.
    if (in_.max_iterations_per_step < 1) {
      lambda_rec_ = lambda_;
    } else {
      outcome = iterate(j);
    }
    switch (outcome) {
      case Outcome::accepted: {
        out_.status = LateralRunStatus::accepted;
        lambda_rec_ = lambda_;
        if (lambda_ <= 0.85) {
          // Grow the arc by sqrt(8 / j): more when the step converged quickly.
          const float growth = std::sqrt(8.0f / static_cast<float>(j));
          arc_ = std::min(arc_ * static_cast<double>(growth), arc_max_);
        } else {
          // Aim at the full load by extrapolating the last two accepted load factors; never longer.
          const double aim = std::abs((1.0 - lambda_) * arc_ / (lambda_ - lambda_prev_));
          arc_ = std::min({finite(aim) ? aim : arc_, arc_, arc_max_});
        }
        lambda_prev_ = lambda_;
        // The snapshot that rejected steps return to.
        saved_u_ = u_;
        saved_du_ = du_;
        saved_f_int_ = f_int_;
        break;
      }
      case Outcome::overshoot:
      case Outcome::not_converged:
      case Outcome::no_root:
        out_.status = outcome == Outcome::overshoot       ? LateralRunStatus::overshoot
                      : outcome == Outcome::not_converged ? LateralRunStatus::not_converged
                                                          : LateralRunStatus::no_root;
        // du_ needs no restoring, because the next predictor zeroes it.
        lambda_ = lambda_rec_ = lambda_prev_;
        arc_ /= 2.0;
        u_ = saved_u_;
        du_last_ = saved_du_;
        // The overshooting state's internal force goes too, so that the full-load test below
        // judges the state that is reported.
        f_int_ = saved_f_int_;
        break;
      case Outcome::none:
        break;
    }

    const auto s = static_cast<std::size_t>(step - 1);
    out_.step_load_factor[s] = lambda_rec_;
    out_.step_head_deflection[s] = u_[0];
    out_.step_head_rotation[s] = u_[1];
    // After a rejection the hook gets the restored load factor and head deflection, but the
    // residual ratio of the rejected iteration.
    hook_(k, step, lambda_, u_[0], ratio_);
    if (out_.status == LateralRunStatus::accepted) {
      nodal_results();
      out_.accepted_load_factor = lambda_;
      out_.step_max_moment[s] = max_abs(out_.bending_moment);
    } else {
      // Rejected steps repeat the previous step's largest moment, or 0 for the first step.
      out_.step_max_moment[s] = s > 0 ? out_.step_max_moment[s - 1] : 0.0;
    }

    out_.last_step = step;
    // Tests the unscaled reference load against the internal force, so it can pass only close to λ
    // = 1.
    for (std::int32_t i = 0; i < m_; ++i) scratch_[i] = f_ref_[i] - f_int_[i];
    if (norm_ratio(norm(scratch_), f_ref_norm) <= in_.convergence_tolerance) {
      out_.status = LateralRunStatus::full_load;
      break;
    }
    if (step >= in_.max_load_steps) {
      out_.status = LateralRunStatus::steps_used_up;
      return true;
    }
    // Compares all unknowns, so a rotation in rad can trigger the limit.
    if (max_abs(u_) >= in_.max_head_displacement) {
      out_.status = LateralRunStatus::displacement_limit;
      return true;
    }
  }

  // The full load is carried: update the soil-movement forces with the springs of this path.
  u_prev_ = u_;
  // Averages the old and latest secant springs; 200 and 400 give 300. Together with u_prev_ = u_,
  // this feeds the new soil-movement forces.
  for (std::int32_t i = 0; i < nodes_; ++i) ks0_[i] = (ks0_[i] + out_.secant_spring[i]) / 2.0;
  spring_limits(ks0_, fs_new_);
  const double old_norm = norm(fs_old_);
  double change = 0.0;
  // Old soil-movement forces with a norm below the tolerance leave change at 0, so with no
  // movement rows the run settles after its first full load.
  if (!(old_norm < in_.convergence_tolerance)) {
    for (std::int32_t i = 0; i < m_; ++i) scratch_[i] = fs_new_[i] - fs_old_[i];
    change = norm_ratio(norm(scratch_), old_norm);
  }
  if (in_.convergence_tolerance >= change) {
    out_.status = LateralRunStatus::settled;
    nodal_results();
    return true;
  }
  // The next outer iteration rebuilds fs_old_ from the same ks0_ and u_prev_, so it starts from
  // these forces.
  return false;
}

// The outer iterations are limited by max_load_steps as well. When they run out, the last
// iteration's full_load status stands.
void LoadStepper::run() {
  for (std::int32_t k = 1; k <= in_.max_load_steps; ++k) {
    if (outer_iteration(k)) return;
  }
  // The soil-movement forces did not settle within the outer iterations allowed: status full_load.
}

}  // namespace

void ignore_hook(std::int32_t, std::int32_t, double, double, double) {}

void run_lateral_load_steps(const LateralRunInput& input, LateralRunResult& result,
                            const model::DebugSink& debug, const StepHook& hook) {
  // Returns before touching the result, so every output keeps what the caller left in it.
  if (input.max_load_steps < 1) return;
  if (!valid_input(input)) {
    refuse(input, result);
    return;
  }
  LoadStepper(input, result, debug, hook).run();
}

void map_layer_values_to_nodes(std::int32_t n, double pile_length, double inertia,
                               double youngs_modulus, std::int32_t stiffness_nonlinear,
                               std::int32_t segment_count, std::span<const double> segment_length,
                               std::span<const double> segment_value,
                               std::span<const double> displacements, std::span<double> node_ei) {
  if (n < 1) return;
  const auto nodes = static_cast<std::size_t>(n) + 1;
  const auto segments = static_cast<std::size_t>(std::max(segment_count, 0));
  if (node_ei.size() < nodes || displacements.size() < 2 * nodes ||
      segment_length.size() < segments || segment_value.size() < segments) {
    return;
  }
  // L = 20 m with n = 10 gives h = 2 m.
  const double h = pile_length / n;
  const double ei = youngs_modulus * inertia;
  // Covers nodes 1..n; the toe is copied at the end.
  for (std::size_t i = 0; i + 1 < nodes; ++i) {
    const double z = static_cast<double>(i) * h;
    bool covered = false;
    double v = ei;
    double top = 0.0;
    // Segments are stacked down from the head. With lengths 4 and 6, depth 4 lies in both and
    // takes the second segment's value.
    for (std::size_t s = 0; s < segments; ++s) {
      if (z >= top && z <= top + segment_length[s]) {
        v = segment_value[s];  // visited from the top: a boundary node takes the lower segment
        covered = true;
      }
      top += segment_length[s];
    }
    if (!covered) {
      node_ei[i] = ei;
    } else if (stiffness_nonlinear == 1) {
      // Curvature of element i from its end rotations and deflections; the section yields at the
      // plastic moment v: EI_eff = min(EI, M_p / kappa).
      const double y1 = displacements[2 * i], t1 = displacements[2 * i + 1];
      const double y2 = displacements[2 * i + 2], t2 = displacements[2 * i + 3];
      // The magnitude of the second derivative of the cubic Hermite deflection at the element's
      // upper node.
      const double kappa =
          std::abs(6.0 * y1 / (h * h) + 4.0 * t1 / h - 6.0 * y2 / (h * h) + 2.0 * t2 / h);
      // For example E I = 1e5, M_p = 500 and κ = 0.01 give E I κ = 1000 > 500, so the node gets
      // 5e4. Zero curvature keeps E I.
      node_ei[i] = v >= ei * kappa ? ei : v / kappa;
    } else {
      node_ei[i] = v;
    }
  }
  node_ei[nodes - 1] = node_ei[nodes - 2];
}

void compute_spring_limits(std::int32_t n, double pile_length, std::span<const double> spring,
                           std::span<const double> ultimate_resistance,
                           std::span<const double> soil_movement_mm,
                           std::span<const double> displacements, std::span<double> load,
                           std::span<const LateralLoadRow> rows) {
  if (n < 1) return;
  const auto nodes = static_cast<std::size_t>(n) + 1;
  if (spring.size() < nodes || ultimate_resistance.size() < nodes ||
      soil_movement_mm.size() < nodes || displacements.size() < 2 * nodes ||
      load.size() < 2 * nodes) {
    return;
  }
  std::fill_n(load.begin(), 2 * nodes, 0.0);
  for (const auto& row : rows) {
    if (row.node < 1 || static_cast<std::size_t>(row.node) > nodes) continue;
    const std::size_t i = static_cast<std::size_t>(row.node) - 1;
    // L = 20 m with n = 10 gives 2 m at interior nodes and 1 m at the head and toe.
    const double t = (i == 0 || i == nodes - 1) ? pile_length / (2.0 * n) : pile_length / n;
    // For example s = 50 mm and k = 1000 give 50. With u = 0.01 and p_u = 20 the second bound is
    // 30, so the load is 30 t. Rotation entries stay zero, and a later row for the same node
    // overwrites.
    load[2 * i] = t * std::min(0.001 * soil_movement_mm[i] * spring[i],
                               displacements[2 * i] * spring[i] + ultimate_resistance[i]);
  }
}

LateralRunInput make_lateral_run_input(const model::Project& project, std::int32_t max_load_steps) {
  const auto& o = project.options;
  const auto& p = project.pile;
  const auto& lat = project.lateral;
  LateralRunInput in;
  in.element_count = o.element_count;
  in.max_iterations_per_step = o.max_iterations_per_step;
  in.max_load_steps = max_load_steps;
  in.convergence_tolerance = o.convergence_tolerance;
  in.max_head_displacement = o.max_head_displacement;
  in.initial_load_step = o.initial_load_step;
  in.pile_length = p.length;
  in.pile_diameter = p.diameter;
  in.youngs_modulus = p.youngs_modulus;
  in.inertia = p.inertia;
  in.batter_angle = p.batter_angle;
  in.surface_angle = p.surface_angle;
  in.stiffness_nonlinear = lat.stiffness_nonlinear;
  in.segment_count = lat.segment_count;
  // Only the copy is clamped; the count passes through as given, so valid_input refuses a count
  // outside the range.
  const auto kept = static_cast<std::size_t>(
      std::clamp(lat.segment_count, std::int32_t{0}, std::int32_t{model::kStiffnessSegments}));
  in.segment_length.assign(lat.segment_length.begin(), lat.segment_length.begin() + kept);
  in.segment_ei.assign(lat.segment_ei.begin(), lat.segment_ei.begin() + kept);
  in.head_connection = lat.head_connection;
  in.rotational_spring = lat.rotational_spring;
  in.layers = project.layers;
  in.p_multiplier = py_curve_setup(project).p_multiplier;
  in.static_load = lat.static_load;
  in.cycle_count = lat.cycle_count;
  in.head_horizontal_force = lat.head_horizontal_force();
  in.head_moment = lat.head_moment();
  in.rows = lateral_load_rows(lat);
  return in;
}

}  // namespace borvane::lateralfe
