/*
 * Defines every picture and sound handle global and the two tables that pair each picture file
 * with the handle it fills. Picture handles start at 0 and sounds at -1, and the loader reaches
 * each picture handle through its table entry.
 */
#include "game/picture_catalogue.h"

#define ZANTOREX_DEFINE_PICTURE(suffix, file) int32_t gImg##suffix = 0;
ZANTOREX_PICTURES(ZANTOREX_DEFINE_PICTURE)
#undef ZANTOREX_DEFINE_PICTURE

int32_t gImgBoss4Body = 0, gImgBoss9Body = 0, gImgBackdropScene4 = 0, gImgBackdropScene7 = 0, gImgSidePanels = 0;
int32_t gImgPassingPictureA = 0, gImgPassingPictureB = 0, gImgPassingPictureC = 0, gImgWideBackdropA = 0,
        gImgWideBackdropB = 0;
int32_t gImgSideStripLeft = 0, gImgSideStripRight = 0, gImgLaunchShip1 = 0, gImgLaunchShip2 = 0;

int32_t gSndShot = -1, gSndBom = -1;

#define ZANTOREX_CATALOGUE_ENTRY(suffix, file) {file, &gImg##suffix},
// Built from the same X list as PicturePlace, so entry n is the picture at place n; the size 150
// matches kPictureTotal.
const PictureEntry kPictureCatalogue[150] = {ZANTOREX_PICTURES(ZANTOREX_CATALOGUE_ENTRY)};
#undef ZANTOREX_CATALOGUE_ENTRY

// This order, not the order of the declarations above, is the order in which these five load.
const PictureEntry kPicturesAfterCatalogue[5] = {{"BOSS4B", &gImgBoss4Body},
                                                 {"SCENE4S", &gImgBackdropScene4},
                                                 {"SIDEPNL", &gImgSidePanels},
                                                 {"BOSS9B", &gImgBoss9Body},
                                                 {"SCENE7S", &gImgBackdropScene7}};
