// The data of one life: what a new object starts with, and the reset that makes a pooled one start the same.
#include "monsters/MonsterAiKinds.h"
#include "monsters/MonsterObject.h"
#include "monsters/kinds/Boomer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Timers.h"
#include "platform/core/Tweens.h"

namespace GameWorld::GameScripts::GameObjects {

MonsterObject::MonsterObject() {
    WalkSpeedHash = Animator::hashOf("WalkSpeed");
}

void MonsterObject::resetLife() {
    // Timers and tweens of the last life must not reach this one.
    timers().removeAll(this);
    tweens().kill(this);

    resetRecordFields();
    resetEntryFields();
    resetBodyFields();
    resetAiFields();
    resetDefenceFields();
    resetKindFields();
}

void MonsterObject::resetRecordFields() {
    // What the table and the wave entry make it: the factory writes these again.
    MonsterCfg = nullptr;
    delaytime = 0;
    alivetime = 0;
    anistate = -1;
    sus = false;
    attSpeed = 1;
    skDamage.clear();
    crigRatio = 0;
    exp = 0;
    monsterTYpe = MonsterKind::Ordinary;
    attackRange = 0;
    fiextargetpos = kZero;
    combatType = 0;
    force = 0;
    blowforce = 0;
    isBoss = false;
    deadEff = 0;
    aiType = AiType::Plain;
    aniControllerID = 0;
    walkv = 0;
    walkvrecip = 0;
    planteid = 0;
    plantstar = 0;
    stat = 0;
    EludeCfg = {};
    spec = {};
    aimeff = 0;
    sumParam = {};
    skills = {};
    // A stand point held in the last life is given back, or no one could take it again.
    if (PathPoint && PathPoint->occOwner.get() == this) {
        PathPoint->occ = false;
        PathPoint->occOwner = nullptr;
    }
    PathPoint = nullptr;
    strds = 0;
    isDead = false;
    isDeathing = false;
}

void MonsterObject::resetEntryFields() {
    // What only a wave entry gives.
    chaptercfg = nullptr;
    gold = {};
    item = {};
    tact = {};
    fend = {};
    falldis = 0;
    flyspeed = 0;
    talk_s = 0;
    talk_e = 0;
    openelude = {};
    close = 0;
    close_node1 = 0;
    close_node2 = 0;
    dead_close = 0;
    btime = 0;
    anger2 = {};
    dmonster = 0;
    dmonster2 = {};
    runAway = {};
    isGuide = false;
    waitp = false;
    way.clear();
}

void MonsterObject::resetBodyFields() {
    // Emergence.
    emergeEnd = false;
    isInitObject = false;
    closered = false;
    isguidezombie = false;
    guideeff = nullptr;
    DeadremoveEff.clear();
    showDamage = true;
    flyGuide = false;

    isfly = false;

    // Hit points, shields and the boss bar.
    isArrest = false;
    arrested = false;
    shield = 0;
    maxshield = 0;
    hidHp = false;
    curpro = 0;
    isShowArrow = false;

    // Moving.
    pathed = false;
    moveTargetPos = kZero;
    RepelPos = kZero;
    repeling = false;
    repelSpeed = 0;
    dogePos = kZero;
    isWaying = false;
    wayIdx = 0;
    runAwayPos = kZero;
    isRunAway = false;
    isOpenRunAway = false;
    runAwaySpeed = 0;
    transTarget = kZero;
    TransSpeed = 0;
    IsTransing = false;
    DropPos = kZero;
    RevisePos = kZero;
    RevisePosOne = kZero;
    ReviseY = true;
    _skin_y = -5.63f;
    isMove = false;
    sigd = false;
    isgetup = false;
    isRebuild = true;
    RebuildTime = 0;
    espSpeed = 0;
    curObjectPos = kZero;
    moveSpeed = 0;
    moveForward = kZero;
    moveDistance = 0;
    disObjectSub = kZero;
    moveCostTime = 0;
    deltaTime = 0;
    deltaMoveSpeed = 0;
    rot = kNoRotation;
    lastMoveTime = 0;
    randPos = kZero;
}

void MonsterObject::resetAiFields() {
    // AI.
    aiUpdateFrame = 1;
    aiUpdateFramePassed = 0;
    _canAttack = true;
    _isskillcomplete = false;
    pskid = 0;
    skillstate = 0;
    skillindex = 1;
    tempskill = 0;
    tempskill2 = 0;
    skillen = 0;
    _attackTrans = nullptr;
    Temptarget = nullptr;
    Tempobj = nullptr;
    tempCurpos = kZero;
    isWatch = false;
    isDance = false;
    isDanceOverIdle = false;
    lasthpTime = 0;
    lastAiTriggTime = 0;
    colliderObj = {};
    halfExtents = {0.5f, 0.5f, 0.5f};
    isDetonate = false;
    OneMonster.clear();
    PickObject = nullptr;
    isbindpick = false;
    searstate = 0;
    islerpmapp = false;
    maplerpvalue = 0;
    weiginter = 1;
    aitime = 0;
    aiLeveled.reset();
    count = 0;
    aileveljson = {};

    // Phase skills.
    HpSkill.clear();
    angerv = -1;
    isangering = false;
    curindex = 0;
    timeskill = {};
    lifetime = 0;
    _simmp = {};
    _origskill = {};
}

void MonsterObject::resetDefenceFields() {
    // Elude windows.
    waitingstart.clear();
    waitingend.clear();
    eludeTime.clear();
    brokenDamage.clear();
    eludeNum.clear();
    tempTime = 0;
    dodgeData.clear();
    wait = 0;
    wad = 0;
    walktime = 0;

    // Defence, looks and reactions.
    damage = {};
    CurDefense = EAnimatorState::Null;
    conttime = 0;
    power = 2;
    white = false;
    qteDamage.clear();
    qteproDamage.clear();
    Posture.clear();
    isBurned = false;
    isDrowning = false;
    isMelt = false;
    curmelt = 0;
    selfkill = false;
    headmode = 0;
    closestate = 0;
    emertime = 0;
    _firstHurt = true;
    _isHead = false;
    origobj = nullptr;
    collision.reset();
    _collision.reset();
    _HitColliderName = {};
    _HitColliderObject = nullptr;
    _thunderMonster = nullptr;
    _thunderMonsterGid = 0;
    _thunderBuff = 0;
    _thunderRate = 0;
    _deadHandled = false;
    _countedDead = false;
    _HitPoint = kZero;
    _HitCollider = nullptr;
    _colider_l = false;
}

void MonsterObject::resetKindFields() {
    // The special kinds start each life with new state, but a boomer that once landed tilted keeps its longer ground
    // ray for the rest of the object's lives.
    const BoomerState* boomer = kindStates_.find<BoomerState>();
    const std::optional<float> groundRay = boomer ? std::optional(boomer->fScale) : std::nullopt;
    kindStates_.clear();
    if (groundRay) kindStates_.get<BoomerState>().fScale = *groundRay;
}

}  // namespace GameWorld::GameScripts::GameObjects
