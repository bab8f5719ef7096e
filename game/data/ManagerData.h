#pragma once
#include "game/data/DataADOnline.h"
#include "game/data/DataBonus.h"
#include "game/data/DataDaily.h"
#include "game/data/DataFarm.h"
#include "game/data/DataGold.h"
#include "game/data/DataLanguage.h"
#include "game/data/DataLevel.h"
#include "game/data/DataLife.h"
#include "game/data/DataMagicWandGift.h"
#include "game/data/DataPurchase.h"
#include "game/data/DataTool.h"
#include "game/frame/ManagerBase.h"

// Owns the areas of the player data store. The areas keep no copies: every value lives in the
// preferences store, read and written at once.
class ManagerData : public ManagerBase<ManagerData> {
public:
    DataGold dataGold;
    DataLife dataLife;
    DataTool dataTool;
    DataFarm dataFarm;
    DataLevel dataLevel;
    DataDaily dataDaily;
    DataLanguage dataLanguage;
    DataBonus dataBonus;
    DataADOnline dataADOnline;
    DataMagicWandGift dataMagicWandGift;
    DataPurchase dataPurchase;

    // The first-start set-up of an empty store; does nothing once it has run.
    void DataInitialized();

    // Erases the whole store and sets it up as on a first start (a development aid).
    void StartAfresh();

    void Update() override;

protected:
    void OnInitialized() override;

private:
    // The displays that subscribed belonged to the scene just left.
    void ClearChangeEvents();
};
