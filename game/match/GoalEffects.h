#pragma once

// The pooled effects of the goals and the end of a level.
class GoalEffects {
public:
    // Under "Prefab/Effect/", each by its name.
    static void RegisterTemplates();
};
