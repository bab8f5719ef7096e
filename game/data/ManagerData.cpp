/*
 * Prepares the player's stored data at launch and frees the areas' change events of old listeners
 * after a scene load. dataADOnline is initialised first, then the first-start values are written
 * unless their flag is set, and the download starts last, with the current language code.
 */
#include "game/data/ManagerData.h"

#include "engine/services/Prefs.h"
#include "game/frame/ManagerScene.h"

using engine::Prefs;

void ManagerData::OnInitialized() {
    ManagerScene::Instance()->OnLoadSceneEnd.Subscribe(this, [this] { ClearChangeEvents(); });
    dataADOnline.Init();
    DataInitialized();
    dataADOnline.StartDownload(dataLanguage.GetLanguageCode());
}

void ManagerData::DataInitialized() {
    // Several of the steps add to what is stored: a start killed half-way must leave nothing of them.
    Prefs::Transaction firstStart;
    if (Prefs::GetInt("DataInitialized") != 0) return;
    dataGold.ChangeGoldValue(0);
    dataLife.ChangeLifeValue(5);
    dataLife.SetUlimitedTimer(0);
    // Called for its side effect: it stamps now, so regeneration counts from the first start.
    dataLife.GetLifeTimerPassedTime();
    dataLife.SetLifeTimerLeftTime(DataLife::lifeRecoverInterval);
    dataLevel.SetLevelUnlock(1, true);
    dataDaily.SetDailyDay(1);
    dataBonus.ChangeLevelBonusLevelCount(1);
    dataMagicWandGift.InitMagicWandGiftTime();
    Prefs::SetInt("DataInitialized", 1);
}

void ManagerData::Update() { dataADOnline.Update(); }

void ManagerData::StartAfresh() {
    // This also erases the DataInitialized flag, without which the set-up below would return at
    // once.
    Prefs::DeleteAll();
    dataADOnline.Init();
    DataInitialized();
}

void ManagerData::ClearChangeEvents() {
    dataGold.OnChangeGold.Clear();
    dataGold.OnChangePiggyBankGold.Clear();
    dataGold.OnChangeGiftType.Clear();
    dataLife.OnChangeLife.Clear();
    dataTool.OnChangeTool.Clear();
    dataFarm.OnCapacityChange.Clear();
    dataFarm.OnAnimalCountChange.Clear();
    dataLanguage.OnLanguageChange.Clear();
    dataBonus.OnStarBonusStarCountChange.Clear();
    dataBonus.OnLevelBonusLevelCountChange.Clear();
}
