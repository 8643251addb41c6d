#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

/// With "--tour FOLDER": walks through what the drafter shows, saves a picture of the screen at
/// each step into the folder, then quits. Every warning and assertion of the run is counted; the
/// tour passes only without one.
class PlanDisplayManager;

class Tour : public QObject {
public:
    Tour(const QString& folder, PlanDisplayManager& plans);
    ~Tour() override;

    /// Starts the walk once the welcome stage is up.
    void start();
    /// The pictures saved and the warnings seen, each on a line of its own, for the end of the run.
    QString summary() const;
    bool passed() const;

    /// Counts the warnings of the whole process from now on, whether a tour runs or not.
    static void countWarnings();
    /// Gives the warnings back to where they went before.
    static void stopCountingWarnings();
    static int warnings();

private:
    struct Step {
        const char* name;
        std::function<void()> action;
        /// What the picture should show, checked when it is taken: empty when it does, else
        /// what is wrong.
        std::function<QString()> check = {};
        /// Runs once the picture is taken: closes what the step opened.
        std::function<void()> after = {};
    };
    void next();
    void snap(const char* name);

    QString m_folder;
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QStringList m_saved;
    QStringList m_failures;
};
