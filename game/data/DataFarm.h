#pragma once
#include <array>
#include <string>

#include "engine/core/Event.h"
#include "game/types/AnimalType.h"

class DataGold;

// The farm: its capacity, how many animals of each kind live there, and each animal's feeding cycle.
// An animal is hungry until fed, then produces for `producingInterval` seconds of real time (the
// game closed or not) and waits to be collected. Buying, feeding, collecting, selling and enlarging
// each store the animal and the money together, so a game killed at any instant keeps both or
// neither.
class DataFarm {
public:
    engine::Event<> OnCapacityChange;
    engine::Event<> OnAnimalCountChange;

    static constexpr int kindCount = 7;
    static constexpr int farmCapacityMax = 10;
    static constexpr int producingInterval = 9000;
    // Sliver to feed one animal of a kind.
    static constexpr std::array<int, kindCount> foodPrice{500, 550, 600, 650, 700, 750, 800};
    // Gold to buy one animal of a kind; selling it returns a third.
    static constexpr std::array<int, kindCount> animalPrice{50, 120, 250, 500, 1000, 2000, 4000};
    // Sliver one animal of a kind gives per cycle.
    static constexpr std::array<int, kindCount> animalProducing{1000, 1750, 3000, 5500, 8500, 12500, 18000};
    // The level whose unlock makes a kind and its food available.
    static constexpr std::array<int, kindCount> unlockAnimalLevel{1, 20, 30, 40, 60, 80, 100};
    // Gold to raise the capacity from c to c + 1, at c - 1.
    static constexpr std::array<int, farmCapacityMax - 1> addCapacityPrice{0,    120,  250,  500, 1000,
                                                                           1500, 2000, 3000, 5000};

    enum class Outcome {
        Done,
        // Nothing was taken: too little gold (or sliver with gold) to pay.
        MoneyShort,
        // Nothing was bought: the farm holds as many animals as its capacity.
        FarmFull,
        // Nothing was done: the animal is not in the state the action needs, or there is none.
        NotPossible,
    };

    static int SellPrice(AnimalType type) { return animalPrice[ToInt(type)] / 3; }

    int GetFarmCapacity() const;
    // One step up or down, kept within 1 and `farmCapacityMax`.
    void ChangeFarmCapacity(int value);

    int GetAnimalCount(AnimalType type) const;
    int GetAllAnimalCount() const;
    // Never below 0 and, so that rewards may overfill the farm, with no upper bound of capacity.
    void ChangeAnimalCount(AnimalType type, int changeValue);

    bool GetAnimalHungry(AnimalType type, int animalIndex) const;
    void SetAnimalHungry(AnimalType type, int animalIndex, bool isHungry);
    // Starts the animal's clock now, or as if it had been started `secondsAgo` earlier.
    void ResetAnimalTimer(AnimalType type, int animalIndex, int secondsAgo = 0);
    // Seconds of production left, from `producingInterval` just after feeding down to 0 when ready.
    // A clock found behind the animal's stamp (set back, or a year earlier) starts its cycle again
    // from now: the animal is never held longer than one cycle nor ready before one has passed.
    int GetAnimalTimer(AnimalType type, int animalIndex);
    AnimalState GetAnimalState(AnimalType type, int animalIndex);

    // The actions of the farm screen, each checked and stored as one.
    Outcome BuyAnimal(AnimalType type, DataGold& gold);
    Outcome SellAnimal(AnimalType type, DataGold& gold);
    // Feeds a hungry animal: its food is paid in sliver, borrowing whole gold when sliver runs short.
    Outcome FeedAnimal(AnimalType type, int animalIndex, DataGold& gold);
    // Collects a ready animal's sliver and makes it hungry; answers the sliver, 0 when not ready.
    int CollectAnimal(AnimalType type, int animalIndex, DataGold& gold);
    Outcome ExpandCapacity(DataGold& gold);

private:
    static std::string TimerPrefix(AnimalType type, int animalIndex);
};
