#pragma once

#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

/// The hostile host's answers: every call of the library into the host is counted under its name
/// and answered with an action that the seed draws from the table below. The host knows how to
/// carry out each action; the table only chooses.
class Hostility {
public:
    /// What a host may do inside a call of the library.
    enum class Answer {
        Nothing,
        DeleteSender,  ///< the object the call came through: the view, the panel, the menu, the pallet
        DeleteView,  ///< another view of some project
        DeletePanel,  ///< a dynamic panel, or its block
        DeletePallet,  ///< the host's own pallet, or its content
        DeleteMenu,  ///< the rows of the host's drop-down menu, or its context menu
        CloseWindows,  ///< the isolated view windows and other windows of the application
        BringBackWindows,
        TileWindows,
        SwitchStage,
        SwitchProject,  ///< another project active, the show-all mode, a project opened or closed
        SwitchTheme,
        Again,  ///< the same call once more, from inside itself
        OwnObjects,  ///< the library's own objects and values handed back to it
        BadValues,  ///< empty, unknown, duplicate and out-of-range values
        Board,  ///< a modal message board, or a notice
        Count
    };
    static const char* nameOf(Answer answer);

    /// The calls a host can be asked, by name, as the table in the hosting guide lists them.
    static const std::vector<const char*>& inventory();

    explicit Hostility(unsigned seed);

    /// Counts `call` and draws an answer for it; `Nothing` while the calls nest too deep, or while
    /// answers are held back (at start and at the end).
    Answer answer(const char* call);
    /// Counts a call that is answered with its plain value only (a getter).
    void count(const char* call);
    /// Whether answers are drawn at all; before the event loop runs and while the host ends, every
    /// call is only counted.
    void setAwake(bool awake) { m_awake = awake; }
    /// How deep the host is inside its own answers; an answer calls the library, which may call
    /// the host again.
    struct Depth {
        explicit Depth(Hostility& hostility) : m_hostility(hostility) { ++m_hostility.m_depth; }
        ~Depth() { --m_hostility.m_depth; }
        Hostility& m_hostility;
    };
    /// Whether the host is inside one of its answers now, as in a board it opened.
    bool answering() const { return m_depth > 0; }
    /// Answers left out by flag (TOVI_HOSTILE_SKIP, a comma list of answer names).
    void skip(Answer answer) { m_skipped.insert(answer); }

    std::mt19937& random() { return m_random; }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }

    long total() const { return m_total; }
    /// "N calls into the host, K of T kinds", and the lines of the calls reached and not reached.
    std::string summary() const;
    const std::map<std::string, std::map<Answer, long>>& reached() const { return m_answers; }
    /// The last answers other than `Nothing`, oldest first, as "call: answer".
    const std::deque<std::string>& trace() const { return m_trace; }
    /// Notes a step of the user's side in the trace.
    void note(const std::string& step);

private:
    std::mt19937 m_random;
    bool m_awake = false;
    int m_depth = 0;
    long m_total = 0;
    std::set<Answer> m_skipped;
    std::map<std::string, std::map<Answer, long>> m_answers;
    std::deque<std::string> m_trace;
};
