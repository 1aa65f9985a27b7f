// The monkey: a careless user of the whole application, reproducible from a seed.
//
// A campaign is a series of sessions, each a fresh application driven through the same script
// protocol as tabulon-script (see session.h for the checks made after every command). At each
// step the monkey looks at the screens that are visible and at the controls they show, and
// does what a careless user does: clicks anything (controls least used first, the screen's own
// area, points anywhere, hidden things too), picks list rows, types text of every shape into
// text boxes, presses keys, answers prompts with every shape of text (the prompt's own example
// and its mutations, nothing, blanks, 10,000 characters, control characters, invalid UTF-8,
// huge and tiny numbers, many commas) or cancels them, moves the clock and lets time pass,
// minimises, restores and closes the alarm clock, and looks (dump, state, shot).
//
// It remembers the shortest script that first showed each screen, and starts most sessions by
// replaying the way to the screen it has used least, so that every screen gets its share of
// events. Every choice comes from one generator seeded by the campaign's seed: the same seed
// and the same program give the same campaign.
//
// Each fault (by its signature, session.h) is written once, as the script of its session up to
// the line that showed it; reduce() then cuts it down to a minimal script that still shows the
// same fault, which becomes a regression test (tests/monkey/).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "session.h"

namespace tabulon::monkey {

struct CampaignOptions {
    std::uint64_t seed = 1;
    long events = 0;  // stop after this many commands (0: no limit)
    double seconds = 0;  // stop after this much time (0: no limit)
    int sessionEvents = 250;  // commands of a session after its way to a screen
    double limitMs = 1000;
    std::string faultsDir;  // where fault scripts go; empty: nowhere
    std::string journal;  // every line is written here before it runs, for a crash; empty: none
    bool progress = true;  // a line on standard error now and then
};

struct Figures {
    long commands = 0;  // script lines run, the ways to screens included
    long sessions = 0;
    double seconds = 0;
    double slowestMs = 0;
    std::string slowestLine;
    std::set<std::string> reached;  // screens loaded
    std::set<std::string> registered;  // screens the application has
    std::map<std::string, int> faults;  // signature -> times seen
    std::vector<std::string> faultFiles;  // one per new signature
};

Figures runCampaign(const CampaignOptions& options);

// A script's lines without its leading comment block, and that block.
struct ScriptFile {
    std::vector<std::string> header;  // "# ..." lines before the first command
    std::vector<std::string> lines;
};
ScriptFile readScript(const std::string& path);
bool writeScript(const std::string& path, const std::vector<std::string>& header,
                 const std::vector<std::string>& lines);

// Delta debugging over lines: the smallest subset (in order) for which `stillFails` holds,
// minimal in the sense that removing any one line loses the fault.
std::vector<std::string> reduceLines(std::vector<std::string> lines,
                                     const std::function<bool(const std::vector<std::string>&)>& stillFails);

std::string joinLines(const std::vector<std::string>& lines);

}  // namespace tabulon::monkey
