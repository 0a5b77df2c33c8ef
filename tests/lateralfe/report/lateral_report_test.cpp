/*
 * Checks the lateral input report built from the shared cyclic lateral project. It compares the
 * full text with lines written out from the layout, and checks the formatting spans, the
 * description and lookup positions, and how counts, codes and over-wide numbers change the lines.
 * join ends each expected line with CR LF and lines_of splits report text back into lines. apply
 * replays the spans onto per-character formats so expect_formats can walk the text line by line
 * with a running character offset. Each test starts from a fresh fixture and changes only a few
 * fields before rebuilding the report.
 */
#include "lateralfe/report/lateral_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "lateralfe/cyclic_lateral_project.h"

namespace borvane::lateralfe {
namespace {

// The expected report is written line by line from the report's layout: caption blank-filled to
// 75 columns, TAB (two after "Date:"), the value text as the report shows it, CR LF. The value texts
// are worked out by hand from the edit descriptors (kit conversion, trailing blanks removed, then
// left-adjusted), e.g. 100 in "(I7)" is "    100" -> "100    ".
std::string v(const std::string& caption, const std::string& value, int tabs = 1) {
  // The caption is padded, or cut, to exactly 75 characters so the TAB always lands in column 76;
  // a second TAB is added only for the Date line.
  std::string l = caption;
  l.resize(75, ' ');
  return l + std::string(static_cast<std::size_t>(tabs), '\t') + value;
}

// Every line, the last included, ends in CR LF, so the expected text ends with a line break just
// as the report does.
std::string join(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\r\n";
  return t;
}

// Each banner line is 55 characters wide, so with its CR LF it takes 57 characters, the figure
// used in the position test.
const std::vector<std::string> kBanner = {
    std::string(55, '='), "    Tyvok" + std::string(46, ' '),
    "    Version 2014.4.15" + std::string(34, ' '), std::string(55, '=')};

// The report of the lateral tests' project (see cyclic_lateral_project.h).
model::Project fixture() { return testing::cyclic_lateral_project(); }

// Only the Plastic Pile Section answer and the two segment property lines depend on the flag; they
// switch between plastic moment and bending stiffness captions.
std::vector<std::string> expected_lines(bool plastic) {
  std::vector<std::string> e = kBanner;
  const std::vector<std::string> body = {
      "",
      "Title",
      "",
      v("Project Title:", "  Pile P1"),
      v("Job Number:", "J-7"),
      v("Design Engineer:", ""),
      v("Date:", "14/12/2026", 2),
      v("Description:", "Lateral load test"),
      std::string(75, '-'),
      "",
      "Option",
      "",
      v("Number of Pile Elements:", "100    "),
      v("Convergence Tolerance:", "1.0E-04"),
      v("Maximum number of iterations for each step:", "50     "),
      v("Maximum number of load steps:", "200    "),
      v("Maximum displacement at the pile head (m):", "0.05   "),
      v("Initial load step:", "0.10   "),
      v("Units of Input and Analyses:", "English Units"),
      std::string(85, '-'),
      "",
      "Pile Input",
      "",
      v("Pile Type", "Bored Pile/Drilled Shaft"),
      v("Section Type:", "Pipe Section"),
      v("Outside Diameter (m):", "1.20 "),
      v("Inside Diameter (m):", "0.90 "),
      "",
      v("Pile Length (m):", "20.00 "),
      v("Pile Material Stiffness (kPa):", "2.500E+07  "),
      v("Pile Perimeter (m):", "Default"),
      v("Section Area (m^2):", "Default"),
      v("Moment of Inertia (m^4):", "Default"),
      "",
      v("Surface Angle (deg):", "0.00  "),
      v("Pile Batter (deg):", "5.50  "),
      v("Pile Top Level (m):", "-1.25 "),
      "",
      v("Plastic Pile Section:", plastic ? "Yes" : "No"),
      v("Pile Segment Number:", "2 "),
      v("Length for Pile Segment No 1  (m):", "8.0   "),
      v("Length for Pile Segment No 2  (m):", "12.0  "),
      plastic ? v("Plastic Moment for Pile Segment No 1  (kN.m):", "1500000.00")
              : v("Bending Stiffness for Pile Segment No 1 (kPa):", "1500000.00"),
      plastic ? v("Plastic Moment for Pile Segment No 2  (kN.m):", "1200000.00")
              : v("Bending Stiffness for Pile Segment No 2 (kPa):", "1200000.00"),
      "",
      v("Pile Head Boundary Condition:", "Partialy Restrained"),
      v("Rotational Spring (kN.m/rad):", "35000.00  "),
      std::string(85, '-'),
      "",
      "Soil Layer",
      "",
      v("The total number of soil layers:", "3 "),
      "",
      v("Soil Layer No:", "1 "),
      v("Soil Layer Name:", "Soft clay"),
      v("Soil Layer under water table:", "Yes"),
      v("Soil Layer Type:", "Clay Material"),
      v("Soil Layer Thickness (m):", "3.50   "),
      v("Soil Model Type:", "API Soft Clay"),
      v("Soil Unit Weight (kN/m^3):", "17.00  "),
      v("Undrained shear strength (kPa):", "20.00  "),
      v("Increase rate of undrained shear strength with depth (kPa/m):", "1.50   "),
      v("E50 Parameter:", "0.020  "),
      v("J Parameter:", "0.500  "),
      "",
      v("Soil Layer No:", "2 "),
      v("Soil Layer Name:", "Loose sand  "),
      v("Soil Layer Type:", "Sand Material"),
      v("Soil Layer Thickness (m):", "2.00   "),
      v("Soil Model Type:", "Liquefied Sand"),
      "",
      v("Soil Layer No:", "3 "),
      v("Soil Layer Name:", "Rock"),
      v("Soil Layer under water table:", "No"),
      v("Soil Layer Thickness (m):", "10.00  "),
      std::string(85, '-'),
      "",
      "Load",
      "",
      v("Load Type:", "Cyclic"),
      v("Number of Cyclic Loads:", "20  "),
      "",
      "Load at the pile head",
      v("Horizontal force at pile head (kN):", "150.00    "),
      v("Bending moment at pile head (kN.m):", "-75.50    "),
      v("Vertical force at pile head (kN):", "800.00    "),
      "",
      v("Distributed load along the piel shaft:", "Yes"),
      v("Number of Distributed Load Points:", "2   "),
      "",
      v("Distributed Load No:", "1  "),
      v("Distributed Load Depth (m):", "0.80   "),  // node 5: 4 x 20 / 100
      v("Distributed Horizontal Load (kN/m):", "10.00     "),
      v("Distributed Bending Moment (kN.m/m):", "2.00      "),
      "",
      v("Distributed Load No:", "2  "),
      v("Distributed Load Depth (m):", "1.60   "),  // node 9: 8 x 20 / 100
      v("Distributed Horizontal Load (kN/m):", "6.00      "),
      v("Distributed Bending Moment (kN.m/m):", "-1.00     "),
      "",
      v("Pile Group Effect:", "Yes"),
      v("Number of P-Multiplier:", "3 "),
      v("P-Multiplier for Layer No 1  : ", "0.80      "),
      v("P-Multiplier for Layer No 2  : ", "0.70      "),
      v("P-Multiplier for Layer No 3  : ", "1.00      "),
  };
  // The leading empty entry of body is skipped, so "Title" follows the four banner lines directly.
  e.insert(e.end(), body.begin() + 1, body.end());  // the first body line is line 5
  return e;
}

// Per-character formats after the spans are applied in order, as the window applies them.
struct CharFormat {
  bool bold = false;
  bool underline = false;
  // Colour and background stay empty until some span sets them, which lets the checks tell an
  // unset colour from black (0).
  std::optional<std::int32_t> colour;
  std::optional<std::int32_t> background;
};
// Spans carry 1-based inclusive character ranges; each range is clamped to 1..text size, so a span
// reaching past the text is cut rather than indexed out of range.
std::vector<CharFormat> apply(const LateralReport& r) {
  std::vector<CharFormat> f(r.text.size());
  for (const auto& s : r.spans) {
    for (int p = std::max(s.first, 1); p <= std::min<int>(s.last, static_cast<int>(f.size())); ++p) {
      auto& c = f[static_cast<std::size_t>(p - 1)];
      // An attribute a span leaves unset keeps whatever an earlier span gave it, so later spans
      // override earlier ones only where they say something.
      if (s.bold) c.bold = *s.bold;
      if (s.underline) c.underline = *s.underline;
      if (s.colour) c.colour = s.colour;
      if (s.background) c.background = s.background;
    }
  }
  return f;
}

// The formats the report must have, worked out from the expected lines: headings bold blue over
// their text; value texts (after the TAB in column 76, or the two TABs of "Date:") and segment
// numbers on the value background; "Load at the pile head" underlined; from the first line after
// "Title" on, everything else regular black.
void expect_formats(const LateralReport& r, const std::vector<std::string>& lines) {
  // Checks every character of every line plus its CR LF against the rules worked out from the
  // expected lines; pos tracks the 0-based offset of the current line in the report text.
  const auto f = apply(r);
  const std::vector<std::string> headings = {"Title", "Option", "Pile Input", "Soil Layer", "Load"};
  std::size_t pos = 0;  // 0-based offset of the line start
  bool after_title = false;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string& l = lines[n];
    const bool heading = std::find(headings.begin(), headings.end(), l) != headings.end();
    std::size_t value_from = std::string::npos;
    // The value starts after the TAB at index 75, or at index 77 when a second TAB follows, as on
    // the Date line.
    if (l.size() > 75 && l[75] == '\t') value_from = l[76] == '\t' ? 77 : 76;
    std::size_t number_from = std::string::npos;
    // On segment lines the two characters after the prefix, such as "1 " or "10", are the segment
    // number and also carry the value background.
    for (const std::string pre : {"Length for Pile Segment No ", "Bending Stiffness for Pile Segment No ",
                                  "Plastic Moment for Pile Segment No "})
      if (l.rfind(pre, 0) == 0) number_from = pre.size();
    // Runs two characters past the text so the CR LF is checked as well: it must carry no bold,
    // underline or background, and must be black once the title lines begin.
    for (std::size_t k = 0; k < l.size() + 2; ++k) {
      const CharFormat& c = f[pos + k];
      SCOPED_TRACE("line " + std::to_string(n + 1) + " column " + std::to_string(k + 1) + ": " + l);
      const bool in_text = k < l.size();
      const bool in_heading = heading && in_text;
      const bool in_value = value_from != std::string::npos && in_text && k >= value_from;
      const bool in_number = number_from != std::string::npos && k >= number_from && k < number_from + 2;
      ASSERT_EQ(c.bold, in_heading);
      ASSERT_EQ(c.underline, l == "Load at the pile head" && in_text);
      ASSERT_EQ(c.background.has_value(), in_value || in_number);
      if (c.background) {
        ASSERT_EQ(*c.background, 255 + 256 * 210 + 65536 * 210);
      }
      // Headings must carry the heading colour; banner text and the lines before the first title
      // value may have any colour, and only after them is black required.
      if (in_heading) {
        ASSERT_EQ(c.colour, std::optional<std::int32_t>(255 * 65536));
      } else if (after_title) {
        ASSERT_EQ(c.colour, std::optional<std::int32_t>(0));
      }
    }
    // The format reset starts with the first title value line, after "Title" and its blank line.
    if (n >= 1 && lines[n - 1] == "Title") after_title = true;
    // Each line moves the offset by its length plus the two characters of CR LF.
    pos += l.size() + 2;
  }
}

TEST(LateralReport, FixtureTextAndFormats) {
  for (const bool plastic : {false, true}) {
    SCOPED_TRACE(plastic ? "plastic section" : "elastic section");
    model::Project p = fixture();
    p.lateral.stiffness_nonlinear = plastic ? 1 : 0;
    // The second argument shows up as the maximum number of load steps: 200 here and 0 in the
    // zero-count test.
    const LateralReport r = build_lateral_input_report(p, 200);
    const auto lines = expected_lines(plastic);
    EXPECT_EQ(r.text, join(lines));
    expect_formats(r, lines);
  }
}

TEST(LateralReport, DescriptionLookupValues) {
  const LateralReport r = build_lateral_input_report(fixture(), 200);
  // Lines 1-4 banner (57 characters each), 5 "Title", 6 empty, then the title lines:
  // "Project Title:" 75 + 1 + 9 + 2, "Job Number:" 75 + 1 + 3 + 2, "Design Engineer:" 75 + 1 + 2,
  // "Date:" 75 + 2 + 10 + 2, so the description line (line 11) starts at 1 + 4*57 + 7 + 2 + 87 + 81
  // + 78 + 89 = 573; its value is 17 characters; the line after it is line 12.
  EXPECT_EQ(r.description_position, 573);
  // The lookup position lies 79 characters past the end of the description's 17-character value;
  // the last test finds the same 79 after a 64-character value.
  EXPECT_EQ(r.lookup_position, 573 + 17 + 79);
  EXPECT_EQ(r.line_after_description, 12);
}

// Splits a text whose every line ends in CR LF, as join produces and the report gives, into its
// lines with the terminators dropped; no empty line is added after the last one.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find("\r\n", start);
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return out;
}

bool has_line(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The lines that follow the first line equal to `from`, up to the count given.
std::vector<std::string> after(const std::vector<std::string>& lines, const std::string& from,
                               std::size_t count) {
  // Returns fewer lines than asked when the list runs out, and an empty vector when `from` is
  // absent, so a missing line fails the comparison rather than reading past the end.
  auto it = std::find(lines.begin(), lines.end(), from);
  if (it == lines.end()) return {};
  ++it;
  return {it, it + static_cast<long>(std::min<std::size_t>(count, lines.end() - it))};
}

// With the layer, segment and distributed-load counts at zero, each count line is followed
// directly by whatever comes after its block, and the multiplier count, shown as 0, ends the
// report with no multiplier rows.
TEST(LateralReport, CountsOfZeroWriteNoBlocks) {
  model::Project p = fixture();
  p.layers.layer_count = 0;
  p.lateral.segment_count = 0;
  p.lateral.distributed_load_rows = 0;
  const auto lines = lines_of(build_lateral_input_report(p, 0).text);
  EXPECT_EQ(after(lines, v("Pile Segment Number:", "0 "), 2),
            (std::vector<std::string>{"", v("Pile Head Boundary Condition:", "Partialy Restrained")}));
  EXPECT_EQ(after(lines, v("The total number of soil layers:", "0 "), 2),
            (std::vector<std::string>{std::string(85, '-'), ""}));
  EXPECT_EQ(after(lines, v("Number of Distributed Load Points:", "0   "), 2),
            (std::vector<std::string>{"", v("Pile Group Effect:", "Yes")}));
  EXPECT_EQ(lines.back(), v("Number of P-Multiplier:", "0 "));
  EXPECT_TRUE(has_line(lines, v("Maximum number of load steps:", "0      ")));
}

// A value wider than its edit descriptor prints as ten asterisks; for example, 100.00 needs six
// characters but F5.2 gives five.
TEST(LateralReport, NumbersTooWideShowTenAsterisks) {
  model::Project p = fixture();
  p.pile.section_dim[0] = 100.0;     // (F5.2)
  p.layers.params[0][0] = 10000.0;   // unit weight (F7.2)
  p.lateral.cycle_count = 10000;     // (I4)
  p.lateral.segment_count = 10;
  p.lateral.segment_ei[9] = 1e7;     // (F10.2)
  p.layers.layer_count = 1;
  const auto lines = lines_of(build_lateral_input_report(p, 200).text);
  // A two-digit segment number fills both number columns, so the stiffness caption loses its blank
  // before "(" while the length caption, which has two blanks, keeps one.
  EXPECT_TRUE(has_line(lines, v("Outside Diameter (m):", "**********")));
  EXPECT_TRUE(has_line(lines, v("Soil Unit Weight (kN/m^3):", "**********")));
  EXPECT_TRUE(has_line(lines, v("Number of Cyclic Loads:", "**********")));
  EXPECT_TRUE(has_line(lines, v("Length for Pile Segment No 10 (m):", "0.0   ")));
  EXPECT_TRUE(has_line(lines, v("Bending Stiffness for Pile Segment No 10(kPa):", "**********")));
}

// Codes outside their sets drop lines. Section type 7 leaves out the section and diameter lines,
// head connection 3 leaves out the boundary condition and spring, and p-y model 13 leaves out the
// model line and the rest of that layer.
TEST(LateralReport, CodesOutsideTheirSetsWriteNoLine) {
  model::Project p = fixture();
  p.pile.section_type = 7;
  p.lateral.head_connection = 3;
  p.layers.params[0][5] = 13.0;  // no p-y model 13
  p.lateral.static_load = 1;
  p.lateral.no_distributed_loads = 1;
  p.lateral.no_group_effects = 1;
  p.lateral.segment_count = 12;  // beyond the ten segments: the ten are listed
  p.pile.installation_type = 1;
  const auto lines = lines_of(build_lateral_input_report(p, 200).text);
  EXPECT_EQ(after(lines, v("Pile Type", "Driven Pile"), 2),
            (std::vector<std::string>{"", v("Pile Length (m):", "20.00 ")}));
  EXPECT_EQ(after(lines, v("Length for Pile Segment No 10 (m):", "0.0   "), 1),
            (std::vector<std::string>{v("Bending Stiffness for Pile Segment No 1 (kPa):", "1500000.00")}));
  EXPECT_FALSE(has_line(lines, v("Length for Pile Segment No 11 (m):", "0.0   ")));
  // The count is still printed as given, filling the two columns, even though only ten segments
  // are listed.
  EXPECT_TRUE(has_line(lines, v("Pile Segment Number:", "12")));
  EXPECT_EQ(after(lines, v("Bending Stiffness for Pile Segment No 10(kPa):", "0.00      "), 2),
            (std::vector<std::string>{"", std::string(85, '-')}));
  EXPECT_EQ(after(lines, v("Soil Layer Thickness (m):", "3.50   "), 2),
            (std::vector<std::string>{"", v("Soil Layer No:", "2 ")}));
  // A static load writes no cyclic-load count; only a blank line follows the load type.
  EXPECT_EQ(after(lines, v("Load Type:", "Static"), 1), (std::vector<std::string>{""}));
  // The three head-load lines and a blank are followed by the distributed-load answer, and no load
  // points are written after "No".
  EXPECT_EQ(after(lines, "Load at the pile head", 5).back(),
            v("Distributed load along the pile shaft:", "No"));
  // With group effects off, the report ends at this line, so no multiplier count or rows are
  // written.
  EXPECT_EQ(lines.back(), v("Pile Group Effect:", "No"));
}

TEST(LateralReport, NamesAndTitlesKeepTheirBlanksAsShown) {
  model::Project p = fixture();
  p.layers.name[0] = std::string(256, ' ');
  p.title.description = std::string(64, 'x');
  p.options.units = 1;
  const LateralReport r = build_lateral_input_report(p, 200);
  const auto lines = lines_of(r.text);
  // A layer name made only of blanks prints as an empty value, so the line ends right after the
  // TAB.
  EXPECT_TRUE(has_line(lines, v("Soil Layer Name:", "")));
  EXPECT_TRUE(has_line(lines, v("Units of Input and Analyses:", "SI Units")));
  // A long description is followed directly by the 75-character rule.
  EXPECT_EQ(after(lines, v("Description:", std::string(64, 'x')), 1),
            (std::vector<std::string>{std::string(75, '-')}));
  // The 79-character offset after the description value is the same as for the 17-character
  // fixture description, so it does not depend on the value's width.
  EXPECT_EQ(r.lookup_position, r.description_position + 64 + 79);
}

}  // namespace
}  // namespace borvane::lateralfe
