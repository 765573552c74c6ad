/*
 * Plays an advertising network on a timer. Initialize creates the clock object, whose Update calls
 * Advance, and Advance drives everything timed: start-up, then both load slots, then the card on
 * screen. A slot goes from Idle to Loading to Ready and back to Idle when shown; loads are ignored
 * until start-up ends. State is changed before the listener is told, so a callback may load or
 * show again at once.
 */
#include "host/ads/SimulatedAdNetwork.h"

#include <algorithm>
#include <utility>

#include "host/ads/AdCard.h"
#include "host/scene/Component.h"
#include "host/scene/GameObject.h"
#include "host/time/Time.h"

namespace {
// The label and amount a paid rewarded advert reports.
constexpr const char* kRewardLabel = "reward";
constexpr int kRewardAmount = 1;

// Moves the network on once a frame, on real time: the game may be frozen under an advert.
class SimulatedAdClock : public Component {
 public:
  SimulatedAdNetwork* network = nullptr;
  void Update() override {
    if (network) network->Advance(Time::unscaledDeltaTime());
  }
};
}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(AdSettings s) : settings(std::move(s)) {}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  // Clears the registration only if it is still this network's, leaving a replacement in place.
  if (Platform() == this) SetPlatform(nullptr);
}

AdCard& SimulatedAdNetwork::Card() {
  // Built on first use, so that a copy that never shows anything draws nothing.
  if (!card_) card_ = std::make_unique<AdCard>([this] { CloseCard(); });
  return *card_;
}

void SimulatedAdNetwork::Initialize() {
  if (!clock_) {
    clock_ = GameObject::Create("SimulatedAdNetwork");
    DontDestroyOnLoad(clock_);
    clock_->AddComponent<SimulatedAdClock>()->network = this;
  }
  if (initialized_ || initializing_) return;
  initializing_ = true;
  initTimer_ = kInitDelay;
}

void SimulatedAdNetwork::CreateBanner(const std::string& unit) {
  bannerUnit_ = unit;
  // A ShowBanner that came before the banner existed takes effect here.
  Card().ShowBanner(bannerShown_);
}

void SimulatedAdNetwork::ShowBanner() {
  bannerShown_ = true;
  if (!bannerUnit_.empty()) Card().ShowBanner(true);
}

void SimulatedAdNetwork::HideBanner() {
  bannerShown_ = false;
  // Uses card_ rather than Card(), so hiding does not build a canvas.
  if (card_) card_->ShowBanner(false);
}

void SimulatedAdNetwork::Load(Slot& slot, const std::string& unit) {
  // A call while the slot is loading or ready is dropped without a report.
  if (!initialized_ || slot.state != Slot::Idle) return;
  slot.state = Slot::Loading;
  slot.timer = settings.loadDelay;
  slot.unit = unit;
}

void SimulatedAdNetwork::LoadInterstitial(const std::string& unit) { Load(interstitial_, unit); }
void SimulatedAdNetwork::LoadRewardedAd(const std::string& unit) { Load(rewarded_, unit); }

bool SimulatedAdNetwork::Finish(Slot& slot) {
  const float draw = std::uniform_real_distribution<float>(0, 1)(fillDraw_);
  // The draw is at least 0 and below 1, so with this strict test a fill of 1 finds an advert every
  // time and 0 finds none.
  const bool found = !settings.failLoad && draw < settings.fill;
  slot.state = found ? Slot::Ready : Slot::Idle;
  return found;
}

void SimulatedAdNetwork::Advance(Slot& slot, float dt, bool rewarded) {
  if (slot.state != Slot::Loading) return;
  slot.timer -= dt;
  if (slot.timer > 0) return;
  const int error = settings.failLoad ? kLoadError : kNoFill;
  const bool found = Finish(slot);
  if (!listener_) return;
  if (rewarded) {
    if (found)
      listener_->OnRewardedAdLoaded();
    else
      listener_->OnRewardedAdLoadFailed(slot.unit, error);
  } else {
    if (found)
      listener_->OnInterstitialLoaded();
    else
      listener_->OnInterstitialLoadFailed(slot.unit, error);
  }
}

void SimulatedAdNetwork::ShowInterstitial() {
  if (showing_ != Showing::None) return;
  if (interstitial_.state != Slot::Ready || settings.failDisplay) {
    // A failed show uses up the loaded advert, so another load is needed before the next try.
    interstitial_.state = Slot::Idle;
    if (listener_) listener_->OnInterstitialDisplayFailed();
    return;
  }
  interstitial_.state = Slot::Idle;
  Show(Showing::Interstitial);
}

void SimulatedAdNetwork::ShowRewardedAd() {
  if (showing_ != Showing::None) return;
  if (rewarded_.state != Slot::Ready || settings.failDisplay) {
    rewarded_.state = Slot::Idle;
    if (listener_) listener_->OnRewardedAdDisplayFailed();
    return;
  }
  rewarded_.state = Slot::Idle;
  Show(Showing::Rewarded);
  if (listener_) listener_->OnRewardedAdDisplayed();
}

void SimulatedAdNetwork::Show(Showing kind) {
  showing_ = kind;
  remaining_ = settings.countdown;
  linger_ = kLinger;
  paid_ = false;
  Card().Show(kind == Showing::Rewarded ? "REWARDED VIDEO" : "INTERSTITIAL", remaining_);
}

void SimulatedAdNetwork::CloseCard() {
  if (showing_ != Showing::None) EndShow();
}

void SimulatedAdNetwork::EndShow() {
  const Showing ended = showing_;
  // Reset and hidden before the report, so a show started from the callback keeps its card up.
  showing_ = Showing::None;
  Card().Hide();
  if (!listener_) return;
  if (ended == Showing::Rewarded)
    listener_->OnRewardedAdHidden();
  else
    listener_->OnInterstitialHidden();
}

void SimulatedAdNetwork::Advance(float dt) {
  if (initializing_) {
    initTimer_ -= dt;
    if (initTimer_ <= 0) {
      initializing_ = false;
      initialized_ = true;
      if (listener_) listener_->OnSdkInitialized();
    }
  }
  Advance(interstitial_, dt, false);
  Advance(rewarded_, dt, true);
  if (showing_ == Showing::None) return;
  const bool rewarded = showing_ == Showing::Rewarded;
  // With a countdown of 5, a linger of 1 and frames of 0.5 seconds, the tenth frame ends the
  // countdown. A rewarded advert pays in that frame and closes in the twelfth; an interstitial
  // starts lingering in the tenth and closes in the eleventh.
  if (remaining_ > 0) {
    remaining_ -= dt;
    // Clamped because the last frame can overshoot, and a negative time would give the bar a
    // negative width.
    Card().SetRemaining(std::max(remaining_, 0.0f), settings.countdown, rewarded ? "REWARD EARNED" : "THANKS");
    if (remaining_ > 0) return;
  }
  if (rewarded && !paid_) {
    paid_ = true;
    if (listener_) listener_->OnRewardedAdReceivedReward(rewarded_.unit, kRewardLabel, kRewardAmount);
    // Leaving here keeps the payment and the automatic close in separate frames, and a card closed
    // from within the callback is not ended a second time.
    return;
  }
  linger_ -= dt;
  if (linger_ <= 0) EndShow();
}
