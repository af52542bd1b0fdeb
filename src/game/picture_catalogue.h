// The catalogue of every picture the game loads at start-up, in load order: the n-th entry gets handle n + 3.
// X(global suffix, file name under IMAGE/ without ".BMP"); the handle global is gImg followed by the suffix.
#pragma once
#include <cstdint>

// The two sounds are loaded between the last picture of this first part and the first of the second.
constexpr int kPicturesBeforeSounds = 141;

#define ZANTOREX_PICTURES(X) \
  X(Zbak1b, "ZBAK1B") \
  X(Zbak2b, "ZBAK2B") \
  X(Zbak3b, "ZBAK3B") \
  X(Zbak4b, "ZBAK4B") \
  X(Zbak5b, "ZBAK5B") \
  X(Zbak6b, "ZBAK6B") \
  X(Bbak1b, "BBAK1B") \
  X(Gfbak1, "GFBAK1") \
  X(Myme1, "MYME1") \
  X(Opmy1, "OPMY1") \
  X(Fbom1, "FBOM1") \
  X(Mymy, "MYMY") \
  X(Myend, "MYEND") \
  X(Myendf, "MYENDF") \
  X(Mygoodn, "MYGOODN") \
  X(Suji09, "SUJI09") \
  X(Hahen, "HAHEN") \
  X(Sflh1, "SFLH1") \
  X(Sflh2, "SFLH2") \
  X(Sflh3, "SFLH3") \
  X(Sflh4, "SFLH4") \
  X(Sflh5, "SFLH5") \
  X(Sflh11, "SFLH11") \
  X(Sflh22, "SFLH22") \
  X(Sflh33, "SFLH33") \
  X(Flhst, "FLHST") \
  X(Flhst2, "FLHST2") \
  X(Flhst3, "FLHST3") \
  X(Flw1_3, "FLW1_3") \
  X(Flw2_1, "FLW2_1") \
  X(Flw3_2, "FLW3_2") \
  X(Vex1, "VEX1") \
  X(Vex2, "VEX2") \
  X(Vex3, "VEX3") \
  X(Vex4, "VEX4") \
  X(Vex5, "VEX5") \
  X(Vex6, "VEX6") \
  X(Vex7, "VEX7") \
  X(Vex8, "VEX8") \
  X(Vex10, "VEX10") \
  X(Spower1, "SPOWER1") \
  X(Fbak1, "FBAK1") \
  X(Szak1, "SZAK1") \
  X(Szak3, "SZAK3") \
  X(Szak4, "SZAK4") \
  X(Szak2, "SZAK2") \
  X(Szak5, "SZAK5") \
  X(Szak6, "SZAK6") \
  X(Szak7, "SZAK7") \
  X(Szak8, "SZAK8") \
  X(Szak9, "SZAK9") \
  X(Szak10, "SZAK10") \
  X(Szak12, "SZAK12") \
  X(Szak13, "SZAK13") \
  X(Szak14, "SZAK14") \
  X(Szak15, "SZAK15") \
  X(Szak16, "SZAK16") \
  X(Szak21, "SZAK21") \
  X(Szak22, "SZAK22") \
  X(Szak23, "SZAK23") \
  X(Szak24, "SZAK24") \
  X(Szak30, "SZAK30") \
  X(Szak31, "SZAK31") \
  X(Szak32, "SZAK32") \
  X(Szak33, "SZAK33") \
  X(Szak40, "SZAK40") \
  X(Szak41, "SZAK41") \
  X(Szak50, "SZAK50") \
  X(Szak51, "SZAK51") \
  X(Szak52, "SZAK52") \
  X(Szak53, "SZAK53") \
  X(Szak54, "SZAK54") \
  X(Szak55, "SZAK55") \
  X(Szak60, "SZAK60") \
  X(Val11, "VAL11") \
  X(Val12, "VAL12") \
  X(Val13, "VAL13") \
  X(Val1, "VAL1") \
  X(Val2, "VAL2") \
  X(Val3, "VAL3") \
  X(Rpanel3r, "RPANEL3R") \
  X(Rpanel2r, "RPANEL2R") \
  X(Flz01_l, "FLZ01_l") \
  X(Rock1, "ROCK1") \
  X(Boss11, "BOSS11") \
  X(Boss31, "BOSS31") \
  X(Boss41, "BOSS41") \
  X(Boss51, "BOSS51") \
  X(Boss61, "BOSS61") \
  X(Boss71, "BOSS71") \
  X(Bos111, "BOS111") \
  X(Bos511, "BOS511") \
  X(Val16241, "VAL16241") \
  X(Val20241, "VAL20241") \
  X(Vall20, "VALL20") \
  X(Val201, "VAL201") \
  X(Val401, "VAL401") \
  X(Val402A, "VAL402") \
  X(Val402B, "VAL402") \
  X(Val404, "VAL404") \
  X(Val405, "VAL405") \
  X(Val40l, "VAL40L") \
  X(Zal20, "ZAL20") \
  X(Val15l, "VAL15L") \
  X(Val151l, "VAL151L") \
  X(Val30l, "VAL30L") \
  X(Val20, "VAL20") \
  X(Valarm11, "VALARM11") \
  X(Valarm12, "VALARM12") \
  X(Valarm31, "VALARM31") \
  X(Valarm32, "VALARM32") \
  X(Valarm33, "VALARM33") \
  X(Valarm34, "VALARM34") \
  X(Valarm51, "VALARM51") \
  X(Valarm70, "VALARM70") \
  X(Valarm7, "VALARM7") \
  X(Valarm71, "VALARM71") \
  X(Valarm72, "VALARM72") \
  X(Valarm73, "VALARM73") \
  X(Valarm74, "VALARM74") \
  X(Valarm75, "VALARM75") \
  X(Val20w, "VAL20w") \
  X(Val21w, "VAL21w") \
  X(Val30w, "VAL30w") \
  X(Vall301, "VALL301") \
  X(Vall3011, "VALL3011") \
  X(Vall3013, "VALL3013") \
  X(Vall3014, "VALL3014") \
  X(Vall3015, "VALL3015") \
  X(Vall3016, "VALL3016") \
  X(Val3015a, "VAL3015A") \
  X(Val3016a, "VAL3016A") \
  X(Vall3017, "VALL3017") \
  X(Vall3018, "VALL3018") \
  X(Val3017a, "VAL3017A") \
  X(Val3018a, "VAL3018A") \
  X(Vall302, "VALL302") \
  X(Vall3019, "VALL3019") \
  X(Vall3020, "VALL3020") \
  X(Meso1, "MESO1") \
  X(Zfire1, "ZFIRE1") \
  X(Bback1s, "BBACK1S") \
  X(Bback2s, "BBACK2S") \
  X(Bback3s, "BBACK3S") \
  X(Bback6s, "BBACK6S") \
  X(Titlec, "TITLEC") \
  X(Ztcg1, "ZTCG1") \
  X(Level0, "LEVEL0") \
  X(Level1, "LEVEL1") \
  X(Continu1, "CONTINU1")

// Each picture's place in the catalogue. The loader gives the picture at place n the handle n + 4 whether or not
// its file loads, so the place also names the picture's record in the engine's table.
#define ZANTOREX_PICTURE_PLACE(suffix, file) kPlace##suffix,
enum PicturePlace : int { ZANTOREX_PICTURES(ZANTOREX_PICTURE_PLACE) kPictureTotal };
#undef ZANTOREX_PICTURE_PLACE
static_assert(kPictureTotal == 150);

#define ZANTOREX_DECLARE_PICTURE(suffix, file) extern int32_t gImg##suffix;
ZANTOREX_PICTURES(ZANTOREX_DECLARE_PICTURE)
#undef ZANTOREX_DECLARE_PICTURE

// The pictures of scenes 4, 7 and 9, loaded after the catalogue (kPicturesAfterCatalogue).
extern int32_t gImgBoss4Body, gImgBoss9Body, gImgBackdropScene4, gImgBackdropScene7, gImgSidePanels;
// Pictures some code draws but nothing loads: they stay 0 and draw the engine's internal object 0.
extern int32_t gImgPassingPictureA, gImgPassingPictureB, gImgPassingPictureC, gImgWideBackdropA, gImgWideBackdropB;
extern int32_t gImgSideStripLeft, gImgSideStripRight, gImgLaunchShip1, gImgLaunchShip2;

extern int32_t gSndShot, gSndBom;

struct PictureEntry {
  const char* file;
  int32_t* handle;
};
extern const PictureEntry kPictureCatalogue[150];
// Loaded after the whole catalogue and both sounds, in this order, so that no catalogue handle moves.
extern const PictureEntry kPicturesAfterCatalogue[5];
