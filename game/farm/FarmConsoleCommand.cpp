// The console's "farm" command: a farm of ten places holding every kind of animal, some hungry, some
// producing and some ready, for a look at the farm screen without playing for it.
#include "game/farm/FarmConsoleCommand.h"

#include <string_view>

#include "engine/services/HostConsole.h"
#include "engine/services/Prefs.h"
#include "game/data/ManagerData.h"
#include "game/farm/UIFarmController.h"

namespace {
struct Resident {
    AnimalType type;
    int index;
    AnimalState state;
    // For a producing animal: how far into its production it is.
    int fedSecondsAgo;
};
constexpr Resident kResidents[] = {
    {AnimalType::Animal01Chicken, 1, AnimalState::Hungry, 0},
    {AnimalType::Animal01Chicken, 2, AnimalState::Collect, 0},
    {AnimalType::Animal01Chicken, 3, AnimalState::Producing, 2000},
    {AnimalType::Animal02Sheep, 1, AnimalState::Producing, 6000},
    {AnimalType::Animal03Cow, 1, AnimalState::Collect, 0},
    {AnimalType::Animal04Dog, 1, AnimalState::Hungry, 0},
    {AnimalType::Animal05Alpaca, 1, AnimalState::Producing, 4500},
    {AnimalType::Animal06Horse, 1, AnimalState::Collect, 0},
    {AnimalType::Animal07Panda, 1, AnimalState::Hungry, 0},
};

}  // namespace

bool FarmConsoleCommand::Run(std::string_view arguments) {
    if (!arguments.empty()) return false;
    DataFarm& farm = ManagerData::Instance()->dataFarm;
    {
        engine::Prefs::Transaction wholeFarm;
        farm.ChangeFarmCapacity(DataFarm::farmCapacityMax);
        for (const auto& [type, name] : EnumTable<AnimalType>::entries)
            farm.ChangeAnimalCount(type, -farm.GetAnimalCount(type));
        for (const Resident& resident : kResidents) {
            farm.ChangeAnimalCount(resident.type, 1);
            farm.SetAnimalHungry(resident.type, resident.index, resident.state == AnimalState::Hungry);
            const int ago =
                resident.state == AnimalState::Collect ? DataFarm::producingInterval : resident.fedSecondsAgo;
            farm.ResetAnimalTimer(resident.type, resident.index, ago);
        }
    }
    if (UIFarmController* screen = UIFarmController::Instance.Get()) {
        screen->InitAnimal();
        screen->ShowCollect();
    }
    return true;
}
