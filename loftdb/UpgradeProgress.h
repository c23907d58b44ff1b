#pragma once

// What the upgrade shows the flyer while it runs. The loft selection implements it with the about
// box; tests and the benchmark run the upgrade without a window.
class UpgradeProgress {
public:
    virtual ~UpgradeProgress() = default;
    // Called before the first statement of every step that runs; opens the progress window the first
    // time in a run.
    virtual void stepStarts() = 0;
    // One more sub-step done (the first counter).
    virtual void advanceStep() = 0;
    // The row counter (the second counter) back to 0.
    virtual void resetRows() = 0;
    // One more row done; the counter starts again at 1 after wrapAt.
    virtual void advanceRow(int wrapAt) = 0;
};

// Shows nothing.
class SilentProgress : public UpgradeProgress {
public:
    void stepStarts() override {}
    void advanceStep() override {}
    void resetRows() override {}
    void advanceRow(int) override {}
};
