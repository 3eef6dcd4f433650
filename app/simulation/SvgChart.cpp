/*
 * Builds line and bar charts as SVG text. Both start from frame(), which opens the svg element and
 * draws the background, labels, y ticks and border; the chart then adds its marks and the closing
 * tag, so the result of frame() is not a document by itself. SVG's y axis points down, so values
 * are flipped against the top of the scale.
 */
#include "app/simulation/SvgChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace iw::app {
namespace {

constexpr double kWidth = 640, kHeight = 400;
constexpr double kLeft = 70, kRight = 20, kTop = 40, kBottom = 50;
// The margins leave a plot of 550 by 310, from x 70 to 620 and y 40 to 350.
constexpr double kPlotWidth = kWidth - kLeft - kRight, kPlotHeight = kHeight - kTop - kBottom;

// Keeps label text from being read as markup. Quotes pass unchanged, so use the result only
// between tags, not inside an attribute.
std::string escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else {
      out += c;
    }
  }
  return out;
}

// A round step for about five ticks up to `top`.
double tickStep(double top) {
  // The logarithm needs a top above 0. For 730, raw is 146 and magnitude 100, so the step is 200.
  double raw = top / 5.0, magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  for (double step : {1.0, 2.0, 5.0, 10.0}) {
    if (raw <= step * magnitude) return step * magnitude;
  }
  return 10.0 * magnitude;
}

// The frame, the title, the axis labels and the y ticks up to `top`.
std::string frame(const ChartLabels& labels, double top) {
  std::string svg = fmt::format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" "
      "font-family=\"sans-serif\" font-size=\"12\">\n<rect width=\"{0}\" height=\"{1}\" fill=\"white\"/>\n"
      "<text x=\"{2}\" y=\"24\" text-anchor=\"middle\" font-size=\"15\">{3}</text>\n"
      "<text x=\"{2}\" y=\"{4}\" text-anchor=\"middle\">{5}</text>\n"
      "<text transform=\"translate(16 {6}) rotate(-90)\" text-anchor=\"middle\">{7}</text>\n",
      kWidth, kHeight, kLeft + kPlotWidth / 2, escape(labels.title), kHeight - 10, escape(labels.x),
      kTop + kPlotHeight / 2, escape(labels.y));
  const double step = tickStep(top);
  // The small slack keeps the top tick when adding fractional steps overshoots by a rounding
  // error.
  for (double value = 0.0; value <= top + step * 1e-6; value += step) {
    double y = kTop + kPlotHeight * (1.0 - value / top);
    svg += fmt::format(
        "<line x1=\"{0}\" y1=\"{1:.1f}\" x2=\"{2}\" y2=\"{1:.1f}\" stroke=\"#ddd\"/>\n"
        "<text x=\"{3}\" y=\"{4:.1f}\" text-anchor=\"end\">{5}</text>\n",
        kLeft, y, kLeft + kPlotWidth, kLeft - 6, y + 4, fmt::format("{:g}", value));
  }
  svg += fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" fill=\"none\" stroke=\"#444\"/>\n", kLeft,
                     kTop, kPlotWidth, kPlotHeight);
  return svg;
}

}  // namespace

std::string SvgChart::line(const ChartLabels& labels, const std::vector<std::pair<double, double>>& points) {
  // Starting from 1 avoids dividing by zero when there are no points or all are zero.
  double xMax = 1.0, yMax = 1.0;
  for (auto [x, y] : points) {
    xMax = std::max(xMax, x);
    yMax = std::max(yMax, y);
  }
  // Rounds the axis up to a whole step: a maximum of 730 with step 200 gives 800.
  const double top = std::ceil(yMax / tickStep(yMax)) * tickStep(yMax);
  std::string svg = frame(labels, top), path;
  for (auto [x, y] : points) {
    double px = kLeft + kPlotWidth * x / xMax, py = kTop + kPlotHeight * (1.0 - y / top);
    path += fmt::format("{}{:.1f},{:.1f}", path.empty() ? "" : " ", px, py);
    svg += fmt::format("<circle cx=\"{:.1f}\" cy=\"{:.1f}\" r=\"3\" fill=\"#1f77b4\"/>\n", px, py);
    svg +=
        fmt::format("<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{:g}</text>\n", px, kTop + kPlotHeight + 16, x);
  }
  // Written after the circles, so the line is painted over them.
  svg += fmt::format("<polyline points=\"{}\" fill=\"none\" stroke=\"#1f77b4\" stroke-width=\"2\"/>\n</svg>\n", path);
  return svg;
}

std::string SvgChart::bars(const ChartLabels& labels, const std::vector<std::pair<std::string, double>>& values,
                           double top) {
  std::string svg = frame(labels, top);
  // Counting at least one slot avoids a division by zero for an empty list.
  const double slot = kPlotWidth / static_cast<double>(std::max<std::size_t>(1, values.size()));
  for (std::size_t i = 0; i < values.size(); ++i) {
    const auto& [name, value] = values[i];
    // The clamp keeps a bar inside the frame even if its value lies outside 0 to top.
    double height = kPlotHeight * std::clamp(value / top, 0.0, 1.0);
    double x = kLeft + slot * static_cast<double>(i);
    // A bar fills the middle 70 % of its slot: four bars get slots of 137.5 and widths of 96.25.
    svg += fmt::format(
        "<rect x=\"{:.1f}\" y=\"{:.1f}\" width=\"{:.1f}\" height=\"{:.1f}\" fill=\"#2ca02c\"/>\n"
        "<text x=\"{:.1f}\" y=\"{}\" text-anchor=\"middle\">{}</text>\n",
        x + slot * 0.15, kTop + kPlotHeight - height, slot * 0.7, height, x + slot / 2, kTop + kPlotHeight + 16,
        escape(name));
  }
  return svg + "</svg>\n";
}

}  // namespace iw::app
