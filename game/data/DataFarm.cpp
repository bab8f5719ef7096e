/*
 * Keeps the farm in Prefs: its capacity, the number of animals of each kind, and a fed flag and a
 * start time for each animal. FeedAnimal takes an animal from Hungry to Producing, the passing of
 * producingInterval makes it Collect, and CollectAnimal makes it Hungry again. Animals are known
 * by kind and by a number from 1 to the count of that kind. The methods that trade check their
 * conditions first and then change farm and purse within one Prefs transaction.
 */
#include "game/data/DataFarm.h"

#include <cstdint>
#include <limits>

#include "engine/services/Clock.h"
#include "engine/services/Prefs.h"
#include "game/data/ClockStamp.h"
#include "game/data/DataGold.h"
#include "game/data/StoredNumber.h"

using engine::Prefs;

namespace {
// More animals of one kind than any play or reward could bring; keeps the sums within an int.
constexpr int kMostOfAKind = 100000;

// The enum's number is part of the stored key, so renumbering the kinds would hand one kind's
// animals to another.
std::string CountKey(AnimalType type) { return "AnimalCount" + std::to_string(ToInt(type)); }

// The word between the numbers keeps kind 1, animal 12 apart from kind 11, animal 2.
std::string HungryKey(AnimalType type, int animalIndex) {
    return "AnimalHungry" + std::to_string(ToInt(type)) + "Count" + std::to_string(animalIndex);
}
}  // namespace

std::string DataFarm::TimerPrefix(AnimalType type, int animalIndex) {
    return "AnimalTimer" + std::to_string(ToInt(type)) + "Count" + std::to_string(animalIndex);
}

// The lower bound of 1 matters to ExpandCapacity, which uses the capacity less one as a subscript.
int DataFarm::GetFarmCapacity() const { return StoredNumber::Read("FarmCapacity", 1, farmCapacityMax, 1); }

void DataFarm::ChangeFarmCapacity(int value) {
    Prefs::SetInt("FarmCapacity", StoredNumber::Add(GetFarmCapacity(), value, 1, farmCapacityMax));
    OnCapacityChange.Invoke();
}

int DataFarm::GetAnimalCount(AnimalType type) const { return StoredNumber::Read(CountKey(type), 0, kMostOfAKind); }

int DataFarm::GetAllAnimalCount() const {
    int total = 0;
    for (const auto& [type, name] : EnumTable<AnimalType>::entries) total += GetAnimalCount(type);
    return total;
}

void DataFarm::ChangeAnimalCount(AnimalType type, int changeValue) {
    Prefs::SetInt(CountKey(type), StoredNumber::Add(GetAnimalCount(type), changeValue, 0, kMostOfAKind));
    OnAnimalCountChange.Invoke();
}

// Stored the other way round, with 0 for hungry, so an animal without a record starts out hungry.
bool DataFarm::GetAnimalHungry(AnimalType type, int animalIndex) const {
    return Prefs::GetInt(HungryKey(type, animalIndex)) == 0;
}

void DataFarm::SetAnimalHungry(AnimalType type, int animalIndex, bool isHungry) {
    Prefs::SetInt(HungryKey(type, animalIndex), isHungry ? 0 : 1);
}

// A positive secondsAgo sets the start back, so the animal is that much nearer to being ready. The
// second field may fall below zero here, which SecondsBetween allows for.
void DataFarm::ResetAnimalTimer(AnimalType type, int animalIndex, int secondsAgo) {
    // The year beside the day of the year tells a stamp of last December from a clock set back.
    Prefs::Transaction stamp;
    ClockStamp::Now().AddSeconds(-secondsAgo).Write(TimerPrefix(type, animalIndex));
    Prefs::SetInt(TimerPrefix(type, animalIndex) + "Year", engine::Clock::Now().year);
}

// Gives the seconds left, with 0 for ready. It can also write: a start that lies in the future is
// replaced by the present.
int DataFarm::GetAnimalTimer(AnimalType type, int animalIndex) {
    const std::string prefix = TimerPrefix(type, animalIndex);
    const engine::LocalTime now = engine::Clock::Now();
    std::int64_t elapsed = ClockStamp::SecondsBetween(ClockStamp::Read(prefix), ClockStamp::Now());
    // A stamp without a year is taken as of this year.
    const int yearsBack = now.year - Prefs::GetInt(prefix + "Year", now.year);
    // Started on day 365 at 23:00 and read on day 1 at 01:00, the plain difference is -31528800;
    // adding a year of 31536000 leaves 7200, the two hours that passed.
    if (yearsBack == 1) elapsed += ClockStamp::SecondsInYear(now.year - 1);
    // The largest int stands for long enough, whatever the day and hour say.
    if (yearsBack > 1) elapsed = std::numeric_limits<int>::max();
    // After the clock was set back the wait starts over in full; keeping the stamp could hold the
    // animal for much longer than one interval.
    if (yearsBack < 0 || elapsed < 0) {
        ResetAnimalTimer(type, animalIndex);
        return producingInterval;
    }
    return elapsed >= producingInterval ? 0 : producingInterval - static_cast<int>(elapsed);
}

AnimalState DataFarm::GetAnimalState(AnimalType type, int animalIndex) {
    // Hunger is asked first, because the timer counts for fed animals alone and reading it may
    // rewrite the stamp.
    if (GetAnimalHungry(type, animalIndex)) return AnimalState::Hungry;
    return GetAnimalTimer(type, animalIndex) == 0 ? AnimalState::Collect : AnimalState::Producing;
}

DataFarm::Outcome DataFarm::BuyAnimal(AnimalType type, DataGold& gold) {
    const int price = animalPrice[ToInt(type)];
    // Money is tested before room, so a player short of both is told about the money.
    if (gold.GetGoldValue() < price) return Outcome::MoneyShort;
    if (GetAllAnimalCount() >= GetFarmCapacity()) return Outcome::FarmFull;
    Prefs::Transaction animalAndGold;
    // This fires OnAnimalCountChange before the gold is taken, so a listener sees the new count
    // beside the old gold.
    ChangeAnimalCount(type, 1);
    gold.ChangeGoldValue(-price);
    return Outcome::Done;
}

DataFarm::Outcome DataFarm::SellAnimal(AnimalType type, DataGold& gold) {
    if (GetAnimalCount(type) <= 0) return Outcome::NotPossible;
    Prefs::Transaction animalAndGold;
    // With animals numbered 1 to the count, a sale drops the highest number.
    ChangeAnimalCount(type, -1);
    gold.ChangeGoldValue(SellPrice(type));
    return Outcome::Done;
}

DataFarm::Outcome DataFarm::FeedAnimal(AnimalType type, int animalIndex, DataGold& gold) {
    if (animalIndex < 1 || animalIndex > GetAnimalCount(type) || !GetAnimalHungry(type, animalIndex))
        return Outcome::NotPossible;
    const int price = foodPrice[ToInt(type)];
    // Sliver and gold count together, gold at sliverPerGold each, so too little sliver alone does
    // not refuse the meal. The sum is taken in 64 bits because the product can pass an int.
    if (std::int64_t{gold.GetSliverValue()} + std::int64_t{gold.GetGoldValue()} * DataGold::sliverPerGold < price)
        return Outcome::MoneyShort;
    Prefs::Transaction foodAndSliver;
    SetAnimalHungry(type, animalIndex, false);
    // The timer starts with the meal, so time spent hungry does not count towards the produce.
    ResetAnimalTimer(type, animalIndex);
    gold.ChangeSliverValue(-price);
    return Outcome::Done;
}

// Answers the sliver gained, or 0 with nothing changed when the number is out of range or the
// animal is not ready.
int DataFarm::CollectAnimal(AnimalType type, int animalIndex, DataGold& gold) {
    if (animalIndex < 1 || animalIndex > GetAnimalCount(type)) return 0;
    if (GetAnimalState(type, animalIndex) != AnimalState::Collect) return 0;
    const int produced = animalProducing[ToInt(type)];
    Prefs::Transaction sliverAndAnimal;
    gold.ChangeSliverValue(produced);
    ResetAnimalTimer(type, animalIndex);
    SetAnimalHungry(type, animalIndex, true);
    return produced;
}

DataFarm::Outcome DataFarm::ExpandCapacity(DataGold& gold) {
    const int capacity = GetFarmCapacity();
    if (capacity >= farmCapacityMax) return Outcome::NotPossible;
    // Entry 0 is the price of going from capacity 1 to 2. The test against farmCapacityMax has to
    // come first to keep the subscript within the prices.
    const int price = addCapacityPrice[capacity - 1];
    if (gold.GetGoldValue() < price) return Outcome::MoneyShort;
    Prefs::Transaction capacityAndGold;
    // Paid before the capacity grows, so listeners of OnCapacityChange find the price already
    // taken.
    gold.ChangeGoldValue(-price);
    ChangeFarmCapacity(1);
    return Outcome::Done;
}
