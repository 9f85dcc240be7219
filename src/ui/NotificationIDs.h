#pragma once

#include "Game.h"

namespace GameWorld::UI::Panel {

/// What the game tells its screens. One without a comment carries no argument. The numbers are never stored.
struct NotificationIDs {
    enum : int {
        ID_UpdateAllData = 1,
        ID_UpdateBulletLeft,
        ID_StartShoot,
        ID_ChangeGun,
        ID_ShowMonsterHp,
        ID_HideMonsterHp,
        ID_UpdateMonsterHp,
        ID_UpdateMyHp,  ///< int
        ID_UpdateMyMaxHp,
        ID_UpdateTempExp,  ///< bool
        ID_UpdateMyLv,
        ID_UpdateMyExp,
        ID_UpdateChapter,
        ID_UpdateTool,
        ID_UpdatePower,  ///< none, or true when flying stamina lands
        ID_UpdateRealLv,
        ID_UpdateMoney1,
        ID_UpdateMoney2,
        ID_UpdateArrow,
        ID_UpdateBagItem,  ///< none or int16_t: the item id
        ID_AddBagItem,     ///< int16_t: the item id
        ID_RemoveBagItem,
        ID_UpdateBodyEquip,  ///< none, uint8_t or int: the body slot
        ID_AddBodyEquip,     ///< uint8_t: the body slot
        ID_UpdateBagItem2,
        ID_SelectEquip,  ///< an EquipData
        ID_EquipLvSucc,
        ID_EquipEvoMoneyBack,
        ID_UpdatePlayerAtt,
        ID_ChangeMilkSkin,
        ID_ActiveFruit,  ///< int
        ID_PlantFruit,
        ID_UpdateFruit,
        ID_UpdateLight,
        ID_SelectLight,
        ID_CancelLight,  ///< the parameter of the panel that closes
        ID_HarvestMoney,
        ID_UpdateFruitRes,
        ID_VideoSuc,  ///< int
        ID_UpdateChapterSelect,
        ID_ChangeLanguage,
        ID_UpdateExp2,
        ID_AddBuff,     ///< int: the buff id
        ID_RemoveBuff,  ///< int: the buff id
        ID_AddTopIcon,
        ID_RemoveTopIcon,
        ID_UpdateTopIcon,
        ID_ShowTopIcon,
        ID_UpdateShield,
        ID_ChapterAwdSuc,
        ID_BuyTalentSucc,  ///< int
        ID_UpdateTempMoney1,
        ID_UpdateTempMoney2,
        ID_UpdateTempMoney3,  ///< int: the amount
        ID_HangAwd,
        ID_AddHp,  ///< int
        ID_AddHp2,
        ID_FightEnterShowed,
        ID_ChapterSceneLoaded,  ///< bool
        ID_ChapterChange,
        ID_ChapterPlaneBack,
        ID_ChapterPlaneIn,
        IDPlayRecPower,        ///< int
        ID_UpdatePowerChange,  ///< int: the change of the player's score
        ID_UpdateTempItem,
        ID_ReceiveMaillSucced,  ///< int
        ID_DeleteMaillSucced,
        ID_ReadMailSucced,
        ID_NewMail,
        ID_RequestMialListBack,
        ID_RequestMailInfoBack,
        ID_UpdateChapterReward,
        ID_UpdateChapterScroll,  ///< bool
        ID_ChapterScrollLevel,
        ID_UpdateChapterData,
        ID_UpdateTopTask,
        ID_UpdateBossHp,     ///< int: hit points, or the key of a shared hit-point group
        ID_UpdateBossMaxHP,  ///< int: hit points
        ID_ShowArrestBtn,
        ID_UpdateTalent,
        ID_UpdateTalentLevel,  ///< int
        ID_EquipStarMat,
        ID_EquipRecoverMat,
        ID_ExchangeSuc,
        ID_ShopBoxSuc,
        ID_ShopBuySuc,
        ID_EquipLvSuc,
        ID_EquipStarSuc,
        ID_UpdateTaskNum,
        ID_UpdateTaskAward,
        ID_UpdateDailyAward,
        ID_UpdateAnger,
        ID_FlyMoney,  ///< int16_t or int: the item id
        ID_FlyTextUp,
        ID_UpdateGuideStep,
        ID_UpdateLevelPro,
        ID_UpdateTactical,  ///< none or int16_t: the item id
        ID_UpdateTacticalEquip,
        ID_TacticalLevelSucceed,
        ID_FlyTactical,
        ID_ShowMonsterSpec,  ///< none, or text: a monster's `spec` or a text key
        ID_ShowPlayerAlive,  ///< none or a text key
        ID_UpdateWave,
        ID_ShowGuide,        ///< std::vector<int>: the wave's tip item and tip state
        ID_HideGudieFinger,  ///< bool
        ID_UpdateMainRed,
        ID_DeadShot,
        ID_GunTempComplete,
        ID_ShowFightTip,      ///< int
        ID_TopBubbles,        ///< bool
        ID_GetGiftTip,        ///< text, ready to show
        ID_GiftChangeUpdate,  ///< int
        ID_ShowBossHp,
        ID_ShowGuideDesc,  ///< none or a text key
        ID_UpdateBoomBtn,
        ID_UpdatePlayerClamp,
        ID_SwitchCrabEff,  ///< bool
        ID_UpdateGunColl,
        ID_UpdateGunColl1,
        ID_ShowNextWave,     ///< text, ready to show
        ID_ShowChangeGuide,  ///< int
        ID_ResetEquipLv,
        ID_UpdateSigninAwad,
        ID_UpdateDirectGift,  ///< none or int
        ID_BoxAwardBack,      ///< int
        ID_SpanDay,
        ID_ShowAddBulletTransion,
        ID_AressBoss,  ///< bool
        ID_UpdateChapterMap,
        ID_PlaceLvUp,
        ID_PlaceStarUp,
        ID_KiwiChange,
        ID_UseKiwi,
        ID_RollReward,  ///< int
        ID_RollNumChange,
        ID_RollTimeChange,
        ID_RollTimeEnd,
        ID_RollShiBai,
        ID_Reload,
        ID_AdvChange,  ///< bool
        ID_ApplicationBack,
        ID_MaHuaTextGuide,
        ID_UpdateContinueKill,
        ID_ContinueStart,
        ID_ContinueEnd,
        ID_ConsumeProductSucced,
    };
};

}  // namespace GameWorld::UI::Panel
