-- innboard database, schema version 1.
-- Text columns are CHARACTER SET NONE and hold CP949 bytes; sizes are in bytes.
-- Money is INTEGER (whole won). Seq keys come from generators via triggers.

COMMENT ON DATABASE IS 'innboard schema 1';

CREATE TABLE RGlobal (
  RName        VARCHAR(60),
  RCount       SMALLINT,
  RHeight      SMALLINT,
  X            SMALLINT,
  Y            SMALLINT,
  XD           SMALLINT,
  YD           SMALLINT,
  ViewOpt      SMALLINT,
  Comport      VARCHAR(10),
  AutoSleep    SMALLINT,
  SleepTime    TIME,
  RestTime     TIME,
  CloseTime    TIME,
  Melody       SMALLINT,
  Voice        SMALLINT,
  SaveDay      SMALLINT,
  DelMode      SMALLINT,
  SPriority    SMALLINT,
  RestCnt      SMALLINT,
  SleepCnt     SMALLINT,
  RestNow      SMALLINT,
  SleepNow     SMALLINT,
  PCOn         TIMESTAMP,
  PCTime       TIMESTAMP,
  OptionLeft   SMALLINT,
  OptionTop    SMALLINT,
  TimeLeft     SMALLINT,
  TimeTop      SMALLINT,
  TimeWidth    SMALLINT,
  TimeHeight   SMALLINT,
  StatusLeft   SMALLINT,
  StatusTop    SMALLINT,
  StatusWidth  SMALLINT,
  StatusHeight SMALLINT,
  ROrder       SMALLINT,
  Sat          SMALLINT,
  Sun          SMALLINT,
  RestOut      SMALLINT,
  SignalSend   SMALLINT,
  Net          SMALLINT
);

-- Nine columns without Caption (Spare is named by no statement), ten with it.
CREATE TABLE RConfig (
  RIndex  INTEGER NOT NULL PRIMARY KEY,
  Num     VARCHAR(20),
  Signal  INTEGER,
  RLeft   INTEGER,
  Top     INTEGER,
  Memo    VARCHAR(200),
  RType   INTEGER,
  Net     INTEGER,
  Spare   VARCHAR(20),
  Caption VARCHAR(29)
);

CREATE TABLE RStatus (
  RIndex     INTEGER NOT NULL PRIMARY KEY,
  Status     SMALLINT,
  InType     SMALLINT,
  DoorClose  INTEGER,
  InTime     TIMESTAMP,
  STime      TIMESTAMP,
  ATime      TIMESTAMP,
  Comm       SMALLINT,
  ESeq       INTEGER,
  RAction    SMALLINT,
  TotalMoney INTEGER,
  OutMoney   INTEGER,
  InMoney    INTEGER
);

CREATE TABLE RMoney (
  RIndex INTEGER NOT NULL PRIMARY KEY,
  Rest   INTEGER,
  Sleep  INTEGER,
  WRest  INTEGER,
  WSleep INTEGER
);

CREATE TABLE Enter (
  Seq        INTEGER NOT NULL PRIMARY KEY,
  RIndex     INTEGER,
  InType     SMALLINT,
  InTime     TIMESTAMP,
  OutTime    TIMESTAMP,
  CleanTime  TIMESTAMP,
  FinishTime TIMESTAMP,
  InMoney    INTEGER,
  AddMoney   INTEGER,
  CashType   SMALLINT,
  Member     INTEGER,
  EmpSeq     INTEGER,
  Man        INTEGER,
  Woman      INTEGER,
  CarNum     VARCHAR(20),
  Memo       VARCHAR(200),
  Net        INTEGER
);

CREATE TABLE Room (
  Seq     INTEGER NOT NULL PRIMARY KEY,
  ESeq    INTEGER,
  RIndex  INTEGER,
  RAction SMALLINT,
  Comm    SMALLINT,
  ATime   TIMESTAMP,
  Net     INTEGER
);

CREATE TABLE Cash (
  Seq      INTEGER NOT NULL PRIMARY KEY,
  ESeq     INTEGER,
  GSeq     INTEGER,
  Cost     INTEGER,
  Qty      INTEGER,
  CashType SMALLINT,
  ATime    TIMESTAMP,
  Net      INTEGER
);

CREATE TABLE Goods (
  Seq      INTEGER NOT NULL PRIMARY KEY,
  Name     VARCHAR(40),
  InPrice  INTEGER,
  OutPrice INTEGER,
  Mode     SMALLINT,
  Etc      VARCHAR(200)
);

CREATE TABLE Expense (
  Seq   INTEGER NOT NULL PRIMARY KEY,
  Name  VARCHAR(40),
  Price INTEGER,
  Qty   INTEGER,
  ATime TIMESTAMP,
  Etc   VARCHAR(200),
  Net   INTEGER
);

CREATE TABLE KReserve (
  Seq     INTEGER NOT NULL PRIMARY KEY,
  RIndex  INTEGER,
  Member  INTEGER,
  SDate   DATE,
  STime   TIME,
  EDate   DATE,
  Cost    INTEGER,
  ConCost INTEGER,
  Etc     VARCHAR(200),
  WDate   TIMESTAMP
);

CREATE TABLE Member (
  Seq       INTEGER NOT NULL PRIMARY KEY,
  Name      VARCHAR(40),
  Tel       VARCHAR(30),
  CarNum    VARCHAR(20),
  ATime     TIMESTAMP,
  Point     INTEGER,
  LastCheck TIMESTAMP,
  Etc       VARCHAR(200),
  Net       INTEGER
);

CREATE TABLE PcTime (
  STime TIMESTAMP,
  ETime TIMESTAMP,
  TBet  INTEGER
);

CREATE TABLE Emp (
  Seq    INTEGER NOT NULL PRIMARY KEY,
  ID     VARCHAR(20),
  Pass   VARCHAR(128),
  Name   VARCHAR(40),
  Jumin  VARCHAR(20),
  Tel    VARCHAR(30),
  Hand   VARCHAR(30),
  Addr   VARCHAR(200),
  EMail  VARCHAR(60),
  InDate DATE,
  Etc    VARCHAR(200)
);

CREATE TABLE EmpWork (
  Seq   INTEGER NOT NULL PRIMARY KEY,
  ESeq  INTEGER,
  WDate DATE,
  STime TIMESTAMP,
  ETime TIMESTAMP
);

CREATE TABLE Schedule (
  WDate DATE NOT NULL PRIMARY KEY,
  SMemo VARCHAR(4000),
  Net   INTEGER
);

-- Filters of the reports and of the purge.
CREATE INDEX Enter_InTime ON Enter (InTime);
CREATE INDEX Enter_Room_InTime ON Enter (RIndex, InTime);
CREATE INDEX Cash_ESeq ON Cash (ESeq);
CREATE INDEX Cash_ATime ON Cash (ATime);
CREATE INDEX Room_ESeq ON Room (ESeq);
CREATE INDEX Room_ATime ON Room (ATime);
CREATE INDEX Expense_ATime ON Expense (ATime);
CREATE INDEX KReserve_Room_SDate ON KReserve (RIndex, SDate);
CREATE INDEX Member_Name ON Member (Name);
CREATE INDEX EmpWork_Emp_WDate ON EmpWork (ESeq, WDate);
CREATE INDEX PcTime_STime ON PcTime (STime);

CREATE GENERATOR Gen_Enter;
CREATE GENERATOR Gen_Room;
CREATE GENERATOR Gen_Cash;
CREATE GENERATOR Gen_Goods;
CREATE GENERATOR Gen_Expense;
CREATE GENERATOR Gen_KReserve;
CREATE GENERATOR Gen_Member;
CREATE GENERATOR Gen_Emp;
CREATE GENERATOR Gen_EmpWork;

SET TERM ^ ;
CREATE TRIGGER Enter_Seq FOR Enter BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_Enter, 1); END^
CREATE TRIGGER Room_Seq FOR Room BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_Room, 1); END^
CREATE TRIGGER Cash_Seq FOR Cash BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_Cash, 1); END^
CREATE TRIGGER Goods_Seq FOR Goods BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_Goods, 1); END^
CREATE TRIGGER Expense_Seq FOR Expense BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_Expense, 1); END^
CREATE TRIGGER KReserve_Seq FOR KReserve BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_KReserve, 1); END^
CREATE TRIGGER Member_Seq FOR Member BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_Member, 1); END^
CREATE TRIGGER Emp_Seq FOR Emp BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_Emp, 1); END^
CREATE TRIGGER EmpWork_Seq FOR EmpWork BEFORE INSERT AS
BEGIN IF (NEW.Seq IS NULL) THEN NEW.Seq = GEN_ID(Gen_EmpWork, 1); END^
SET TERM ; ^
