#pragma once

namespace nautelo {

struct SplinePoint {
    double value;
    double firstDerivative;
    double secondDerivative;
};

/// The uniform Catmull-Rom spline (tension 0.5), which runs from p1 at t = 0 to p2 at t = 1.
constexpr SplinePoint calculate_catmull(double t, double p0, double p1, double p2, double p3)
{
    const double a = p2 - p0;
    const double b = 2 * p0 - 5 * p1 + 4 * p2 - p3;
    const double c = -p0 + 3 * p1 - 3 * p2 + p3;
    return {p1 + 0.5 * t * (a + t * (b + t * c)), 0.5 * a + t * (b + 1.5 * c * t), b + 3 * c * t};
}

} // namespace nautelo
