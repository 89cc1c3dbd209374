#pragma once
#include <string>

// Picture ids the scenes put on images; the art generator draws each one at start-up.
namespace cardova::sprites {

// A card face: rank by its name ("TWO" .. "ACE"), suit by its name ("Spades", "Hearts", "Clubs", "Diamond").
inline std::string cardFace(const std::string& rank, const std::string& suit) { return "card:" + rank + ":" + suit; }
inline const std::string cardBack = "card:back";
// A result badge with its caption, e.g. "badge:WIN".
inline std::string badge(const std::string& caption) { return "badge:" + caption; }
// The dealer's badges say whose result they are, and are drawn in the dealer's style.
inline const std::string dealerPrefix = "DEALER ";
inline std::string dealerCaption(const std::string& result) { return dealerPrefix + result; }
inline const std::string handGlow = "hand:glow";  // the mark under the split hand being played
// A button background in a colour style: "green", "red", "blue", "gold", "grey".
inline std::string button(const std::string& style) { return "button:" + style; }
// A settings switch, lit or dark; its caption says ON or OFF.
inline const std::string switchOn = "switch:on";
inline const std::string switchOff = "switch:off";
// A home button's icon, e.g. "icon:play".
inline const std::string iconPrefix = "icon:";
inline std::string icon(const std::string& name) { return iconPrefix + name; }
inline const std::string felt = "felt";
inline const std::string shoe = "shoe";          // where the cards come from
inline const std::string betSpot = "betspot";    // the ring the stake lies in
// A chip of the bet ladder, e.g. "chip:20".
inline const std::string chipPrefix = "chip:";
inline std::string chip(int value) { return chipPrefix + std::to_string(value); }
inline const std::string panel = "panel";        // a dark rounded panel (popups, HUD strip)
inline const std::string hudStrip = "hud:strip";
inline const std::string coinToken = "token:coin";
inline const std::string xpToken = "token:xp";
inline const std::string barBack = "bar:back";
inline const std::string barFill = "bar:fill";
inline const std::string white = "white";        // a plain rectangle, tinted by the image colour

}  // namespace cardova::sprites
