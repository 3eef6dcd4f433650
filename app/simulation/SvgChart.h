#pragma once
// Small self-contained SVG charts for reports: a line through points and a bar per category.
#include <string>
#include <utility>
#include <vector>

namespace iw::app {

struct ChartLabels {
  std::string title, x, y;
};

class SvgChart {
 public:
  static std::string line(const ChartLabels& labels, const std::vector<std::pair<double, double>>& points);
  // Bars from 0 to `top` on the y axis.
  static std::string bars(const ChartLabels& labels, const std::vector<std::pair<std::string, double>>& values,
                          double top);
};

}  // namespace iw::app
