#pragma once

#include <QObject>

namespace yorvane {

// Done and total tasks of the projects the home dashboard sums up.
struct HomeProjectStats {
    Q_GADGET
    Q_PROPERTY(int done MEMBER done)
    Q_PROPERTY(int total MEMBER total)
    Q_PROPERTY(int percent READ percent)

public:
    int done = 0;
    int total = 0;

    bool operator==(const HomeProjectStats&) const = default;

    // Whole percent, halves away from zero; 0 without a positive total. Not clamped: 3 of 2 is 150.
    int percent() const;
};

} // namespace yorvane
