#pragma once

#include <initializer_list>

namespace romp {

struct SimModel;

// The nodes that bot graphs are made of. Each family is a file that defines its nodes and lists them at its end.

void AddInputActions(SimModel& model);
void AddPathActions(SimModel& model);
void AddTimerActions(SimModel& model);
void AddRespawnActions(SimModel& model);
void AddSoccerActions(SimModel& model);
void AddProbeDecisions(SimModel& model);
void AddPathDecisions(SimModel& model);
void AddCharacterDecisions(SimModel& model);
void AddTimerDecisions(SimModel& model);
void AddSoccerDecisions(SimModel& model);
void AddBotFunctions(SimModel& model);

inline void AddGameBotNodes(SimModel& model) {
    for (const auto addFamily :
         {AddInputActions, AddPathActions, AddTimerActions, AddRespawnActions, AddSoccerActions, AddProbeDecisions,
          AddPathDecisions, AddCharacterDecisions, AddTimerDecisions, AddSoccerDecisions, AddBotFunctions})
        addFamily(model);
}

}  // namespace romp
