/*
 * Builds the text a lateral input file would hold for a project and head curve, one string per
 * line, as marker lines followed by the title, option, pile, soil, load and GUI blocks and then
 * the selected-node list. Fields use the format library: text and integers at fixed widths, reals
 * as ES24.14 fields joined on one line. Conditional lines follow flags: the section line follows
 * the section type, the spring line needs head connection 2, the cycles line needs a load type
 * other than 1, distributed rows need a no-loads flag other than 1, and p-multipliers need a
 * no-group flag other than 1. join_lines turns the list into one text.
 */
#pragma once

// Writes lateral input text files for the comparer's tests, line by line in the file's layout (see
// lateralfe/inputfile/lateral_input_file.h). No writer exists in the program; this one follows the
// layout independently of the reader.

#include <string>
#include <vector>

#include "format/format.h"
#include "model/project.h"
#include "model/results.h"

namespace borvane::lateralfe::testing {

inline std::vector<std::string> lateral_input_file_lines(const model::Project& p,
                                                         const model::HeadCurve& h) {
  using namespace format::literals;
  // A text field of width w.
  const auto a = [](const std::string& s, int w) {
    return format::format_text(s, format::EditDescriptor{format::DescriptorKind::text, w, 0, 0});
  };
  // An integer field of width w.
  const auto i = [](long v, int w) {
    return format::format_integer(v, format::EditDescriptor{format::DescriptorKind::integer, w, 0, 0});
  };
  // Joins one ES24.14 field per value, so a line holds 24 characters for each value.
  const auto r = [](std::initializer_list<double> values) {
    std::string line;
    for (double v : values) line += format::format_real(v, "(ES24.14)"_ed);
    return line;
  };
  std::vector<std::string> out;
  const auto& t = p.title;
  out.push_back("Lateral input file");
  out.push_back("Title");
  for (const auto* s : {&t.project_title, &t.job_number, &t.design_engineer, &t.client, &t.date,
                        &t.description})
    out.push_back(a(*s, 64));
  const auto& o = p.options;
  out.push_back("Option");
  out.push_back(i(h.point_count, 3));
  out.push_back(i(o.max_iterations_per_step, 3));
  out.push_back(r({o.max_head_displacement}));
  out.push_back(r({o.convergence_tolerance}));
  out.push_back(r({o.initial_load_step}));
  out.push_back(i(o.element_count, 3));
  out.push_back(i(o.units, 1));
  const auto& pile = p.pile;
  const auto& d = pile.section_dim;
  out.push_back("Pile");
  out.push_back(i(pile.installation_type, 1));
  out.push_back(i(pile.section_type, 1));
  // Types 1 and 3 write one dimension, 2 and 5 two, 4 all four, 6 the width with perimeter, area
  // and second moment; any other type writes no section line.
  switch (pile.section_type) {
    case 1: case 3: out.push_back(r({d[0]})); break;
    case 2: case 5: out.push_back(r({d[0], d[1]})); break;
    case 4: out.push_back(r({d[0], d[1], d[2], d[3]})); break;
    case 6: out.push_back(r({d[0], pile.perimeter, pile.gross_area, pile.inertia})); break;
    default: break;
  }
  // Inertia is written here whatever the section type, so type 6 carries it twice.
  for (double v : {pile.youngs_modulus, pile.inertia, pile.length, pile.surface_angle,
                   pile.batter_angle, pile.top_level})
    out.push_back(r({v}));
  const auto& lat = p.lateral;
  out.push_back(i(lat.stiffness_nonlinear, 1));
  out.push_back(i(lat.segment_count, 2));
  // One line per segment, holding its length and stiffness; a count of zero or less writes none.
  for (int k = 0; k < lat.segment_count; ++k)
    out.push_back(r({lat.segment_length[k], lat.segment_ei[k]}));
  out.push_back(i(lat.head_connection, 1));
  if (lat.head_connection == 2) out.push_back(r({lat.rotational_spring}));
  const auto& l = p.layers;
  out.push_back("Soil");
  out.push_back(i(l.layer_count, 2));
  for (int k = 0; k < l.layer_count; ++k) {
    out.push_back(a(l.name[k], 256));
    out.push_back(i(l.water_state[k], 2));
    out.push_back(r({l.thickness[k]}));
    out.push_back(i(l.layer_type[k], 2));
    std::string params;
    // Every slot of the layer's parameter row goes on one line.
    for (double v : l.params[k]) params += r({v});
    out.push_back(params);
  }
  out.push_back("Load");
  out.push_back(i(lat.static_load, 1));
  if (lat.static_load != 1) out.push_back(i(lat.cycle_count, 5));
  out.push_back(r({pile.head_load, lat.second_head_load, lat.third_head_load}));
  out.push_back(i(lat.no_distributed_loads, 2));
  if (lat.no_distributed_loads != 1) {
    out.push_back(i(lat.distributed_load_rows, 3));
    for (int k = 0; k < lat.distributed_load_rows; ++k) {
      const int node = lat.distributed_load_node[k];
      // Shear and moment are stored per node, so the row's node picks index node - 1, and the node
      // number leads the line.
      out.push_back(i(node, 4) + r({lat.distributed_shear[node - 1], lat.distributed_moment[node - 1]}));
    }
  }
  out.push_back(i(lat.no_group_effects, 2));
  if (lat.no_group_effects != 1)
    for (int k = 0; k < l.layer_count; ++k) out.push_back(r({l.p_multiplier[k]}));
  out.push_back("GUI");
  for (int k = 0; k < l.layer_count; ++k) {
    out.push_back(i(l.colour[k], 10));
    // The three default flags share one line at width 3 each.
    out.push_back(i(l.default_stiffness[k], 3) + i(l.default_strength[k], 3) +
                  i(l.default_py_para[k], 3));
  }
  const auto& sel = p.selected_tz_nodes;
  out.push_back(i(sel.node_count, 3));
  // The selected-node count comes first, then one node per line, which is why the last lines of
  // the file are the node list.
  for (int k = 0; k < sel.node_count; ++k) out.push_back(i(sel.nodes[k], 3));
  return out;
}

// Appends end after every line including the last, so CR LF or LF files are produced by the same
// list.
inline std::string join_lines(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const auto& l : lines) text += l + end;
  return text;
}

}  // namespace borvane::lateralfe::testing
