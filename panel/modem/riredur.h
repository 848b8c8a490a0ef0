/*
 * The modem control library: the fourteen operations through which the panel
 * and the viewer reach the ADSL modem driver.
 *
 * Every operation returns a 32-bit integer; for those that fill a record,
 * 0 means the record is valid. The caller passes a buffer of exactly the
 * record's size and no length: the library never writes beyond that size.
 */
#ifndef RIREDUR_H
#define RIREDUR_H

#include <stdint.h>

#if defined(__GNUC__)
#define RIREDUR_API __attribute__((visibility("default")))
#else
#define RIREDUR_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Connection to the driver. OpenAdsl keeps an open connection open. */
RIREDUR_API int32_t OpenAdsl(void);
RIREDUR_API int32_t CloseAdsl(void);

/* Called once when a program's window is created and destroyed. */
RIREDUR_API int32_t InitAdsl(void);
RIREDUR_API int32_t ExitAdsl(void);

/* Fills the 24-byte MswStateInfo record. 0; -1 no modem hardware;
 * -2, -3, -4 hardware failure codes. */
RIREDUR_API int32_t MswGetStateInfo(void* stateInfo);

/* Returns the modemState value itself. */
RIREDUR_API int32_t MswGetState(void);

/* Fills the record of the given selector (0..12). */
RIREDUR_API int32_t MswGetData(int32_t selector, void* record);

/* Fills the 72-byte ManufInfo record. */
RIREDUR_API int32_t GetManufInfo(void* manufInfo);

/* Fills the 40-byte IconInfo record. */
RIREDUR_API int32_t MswGetIconInfo(void* iconInfo);

/* Starts line activation. */
RIREDUR_API int32_t MswStart(void);

/* Stops line activation; may block for a while. */
RIREDUR_API int32_t MswStop(void);

/* Takes the command part of the 28-byte OamControl record and answers in its
 * counter part. */
RIREDUR_API int32_t AtmOamCtrl(void* oamControl);

/* Shows or removes the modem status icon. */
RIREDUR_API int32_t TaskBarRun(void);
RIREDUR_API int32_t TaskBarExit(void);

#ifdef __cplusplus
}
#endif

#endif /* RIREDUR_H */
