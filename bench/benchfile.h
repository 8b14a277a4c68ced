#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <vector>

/** The largest file a meter can hold: 64 satellites of 65,535 transponders each. */
QByteArray MakeLargestFile();
/** Four of the largest files in one, 256 satellites of 65,535 transponders (200 MB); false on
 * failure. */
bool WriteHugeFile(const QString& path);

/** Wall time of one run of work, in milliseconds: for what cannot be run twice alike. */
inline double ElapsedMs(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

/** The middle of values (the upper one of an even count). */
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/**
 * Median wall time of runs of work, in milliseconds, after one warm-up run.
 * untimed, when given, runs after every run of work, outside the timing: it
 * sets up the next run, or takes back what the last one did.
 */
inline double MedianMs(int runs, const std::function<void()>& work,
                       const std::function<void()>& untimed = {})
{
    work();
    if (untimed)
        untimed();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        times.push_back(ElapsedMs(work));
        if (untimed)
            untimed();
    }
    return Median(std::move(times));
}

/**
 * Keeps freed memory in the process between runs, so every run of a timing
 * pays the same page faults (they are costly on a virtual machine) and the
 * order of the measurements does not matter.
 */
void KeepFreedMemory();

/** The peak resident memory of this process so far, in bytes. */
qint64 PeakResidentBytes();

/** The resident memory of this process now, in bytes. */
qint64 ResidentBytes();

/** Starts the peak of PeakResidentBytes over from the resident memory now. */
void ResetPeakResident();

/**
 * The longest stall of this thread's event loop while it lives: the longest
 * gap between the ticks of a 1 ms timer.
 */
class LongestStall
{
public:
    LongestStall();
    double Ms() const { return double(m_longest) / 1e6; }
    /** The machine's own: the longest stall over ms with nothing to do. */
    static double WhileIdleMs(int ms);

private:
    QElapsedTimer m_clock;
    QTimer m_tick;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

bool WriteWholeFile(const QString& path, const QByteArray& bytes);
