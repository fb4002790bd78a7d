// Temporary empty definitions of the operations that the other two shell files' owners build
// (pickups and inventory, drags and drops, multi-item rules, timers, connectivity, hint, services),
// so that this branch links on its own. Deleted when the branches are merged.
#include "com/Ads.h"
#include "com/InternetClass.h"
#include "com/MainClass.h"
#include "com/ResetClass.h"
#include "com/TimerClass.h"
#include "com/WalkClass.h"

// Pickup.cpp
void MainClass::ObjectTakeClipFun(plat::Event&) {}
void MainClass::funloop() {}
void MainClass::PannalSpliceFun(int) {}
void MainClass::InvFun() {}

// Drag.cpp
void MainClass::InventoryDragFun() {}
void MainClass::CloseBtnFun(plat::Event&) {}

// ResetItems.cpp
void ResetClass::LevelsObjCallFun() {}

// TimerClass.cpp
void TimerClass::TIMERSTARTFUN() {}
void TimerClass::TIMERRESETFUN() {}
void TimerClass::TIMERLOADFUN() {}
void TimerClass::TIMERVALCHECKFUN() {}
void TimerClass::TIMERSAVEFUN() {}
void TimerClass::TIMERCHECKFUN() {}
void TimerClass::TIMERCLEARFUN() {}
void MainClass::AdsFun() {}

// InternetClass.cpp
void InternetClass::INTERNETCHECKFUN() {}
void InternetClass::isConnectionOn() {}

// WalkClass.cpp
void WalkClass::WALKCHECKFUN() {}
void MainClass::hintBtnFun(plat::Event&) {}

// Ads.cpp
void Ads::BannerAdsSetup() {}
void Ads::PushSetup() {}
void Ads::RatePromptSetup() {}
void Ads::VideoAdsSetup() {}
void Ads::preloadInterstitialAd() {}
void Ads::VideoAdRequestFun() {}
void Ads::showPendingInterstitial() {}
void Ads::showRatingsPageNow() {}
