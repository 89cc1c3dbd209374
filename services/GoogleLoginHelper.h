#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/games/GamesService.h"

namespace cardova {

enum class GoogleLoginStatus : int {
    LOGEDIN = 0,   // the last sign-in succeeded
    LOGEDOUT = 1,  // the last sign-in failed, or the player signed out
};

// Signs the player in to the games service when it first runs, and in or out
// on request from the social screen.
class GoogleLoginHelper : public platform::Component {
public:
    static ::platform::Ref<GoogleLoginHelper> instance;

    // Signed out until the first sign-in result says otherwise.
    GoogleLoginStatus googleLoginStatus = GoogleLoginStatus::LOGEDOUT;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LogIn();
    void LogOut();

    // The games-service platform, tested before initialising the client. The
    // initialisation never stores into it, so every first run initialises.
    static ::platform::GamesService* platform;

    // Gives the games service the saved name (PLAYERNAME): at each sign-in
    // and after each rename.
    static void namePlayer();

private:
    static void tellSocialScreen();
};

}  // namespace cardova
