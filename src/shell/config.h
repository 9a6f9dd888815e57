// Build settings of the menu: the two addresses it opens. Override them with -D at build time.
#pragma once

#ifndef QP_STORE_URL
#define QP_STORE_URL "https://quepinta.app/calificar"
#endif
#ifndef QP_SOCIAL_URL
#define QP_SOCIAL_URL "https://www.instagram.com/quepinta.app/"
#endif
